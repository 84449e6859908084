// The blend element: its attributes, each loaded into a changed blend.
#include "Blendeffect.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(BlendEffect, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CBlendEffect>({
        // Blends: no clamping; a truth value in any case or as a number.
        {"<BlendEffect Alpha=\"300\" Transparent=\"true\" />", true,
         "<BlendEffect Alpha=\"300\" Transparent=\"True\" />", ""},
        {"<BlendEffect Transparent=\"1\" />", true,
         "<BlendEffect Alpha=\"180\" Transparent=\"True\" />", ""},
        {"<BlendEffect Alpha=\"1e3\" Transparent=\"yes\" />", true,
         "<BlendEffect Alpha=\"180\" Transparent=\"False\" />", ""},
        {"<BlendEffect Version=\"1\" Alpha=\"1\" />", false, MUTATED_BLEND, mutated::kVersionRefused},
    });
}

}  // namespace
