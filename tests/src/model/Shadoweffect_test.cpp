// The shadow element: its attributes, each loaded into a changed shadow.
#include "Shadoweffect.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(ShadowEffect, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CShadowEffect>({
        // Shadows: a missing colour is white, not black; a bad distance is 2.
        {"<ShadowEffect />", true,
         "<ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />", ""},
        {"<ShadowEffect ShadowDistance=\"x\" ShadowColor=\"#FF0000\" />", true,
         "<ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FF0000\" />", ""},
        {"<ShadowEffect ShadowDistance=\"-4\" ShadowColor=\"12345\" />", true,
         "<ShadowEffect ShadowDistance=\"-4\" ShadowColor=\"FFFFFF\" />", ""},
    });
}

}  // namespace
