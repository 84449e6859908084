#pragma once
// TProgressBar: the common progress bar with its range and position.
#include "Controls.h"

namespace classlib {

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TControl* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    int Position() const;            // as the control keeps it, within the range
    void SetPosition(int position);

private:
    int min_ = 0, max_ = 100;
};

}  // namespace classlib
