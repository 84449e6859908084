#pragma once
// The settings window.
#include "Forms.h"

class TMainForm : public classlib::TForm {
public:
    explicit TMainForm(classlib::TComponent* owner);
};
