#pragma once
// TTrackBar: a horizontal slider with tick marks. OnChange fires whenever the
// position changes: by the user (mouse, keys) and by SetPosition (Wine sends no
// notification for TBM_SETPOS).
#include "Controls.h"

namespace classlib {

class TTrackBar : public TControl {
public:
    explicit TTrackBar(TControl* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);  // the position moves inside
    int Position() const;
    void SetPosition(int position);    // clamped into the range
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size);        // the step of Page Up/Down and of a click beside the thumb
    int Frequency() const { return frequency_; }
    void SetFrequency(int frequency);  // a tick every so many positions

    TNotifyEvent OnChange;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Changed();
    int min_ = 0, max_ = 10, pageSize_ = 2, frequency_ = 1;
    int last_ = 0;  // the position OnChange last told of
};

}  // namespace classlib
