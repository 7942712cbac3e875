#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/ui/rectcontrol.h"

namespace platform {

class SegmentedControl;

// One segment of a segmented control. Its members are the segmented-control plug-in's, so a
// segment can be made only once the plug-in entry table is filled (else RuntimeException).
class SegmentedControlItem : public Object {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    SegmentedControlItem();
    ~SegmentedControlItem() override;

    // The segment's caption.
    std::string Title() const;
    void SetTitle(const std::string& title);
    // The segment's width; 0 on a new segment.
    int32_t Width() const;
    void SetWidth(int32_t width);

private:
    friend struct SegmentedControlPlugin;
    std::string m_title;
    int32_t m_width = 0;
};

// The segments of one segmented control, in the order of appending (_SegmentedControlItemProxy).
// Each member raises NilObjectException once the control is gone.
class SegmentedControlItemProxy : public Object {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    explicit SegmentedControlItemProxy(std::weak_ptr<SegmentedControl> control);

    // Adds item after the last segment; raises NilObjectException when item is nil.
    void Append(std::shared_ptr<SegmentedControlItem> item);
    int32_t Count() const;
    // Segment index, from 0 to Count - 1; raises RuntimeException outside that range.
    std::shared_ptr<SegmentedControlItem> Item(int32_t index) const;

private:
    friend struct SegmentedControlPlugin;
    std::weak_ptr<SegmentedControl> m_control;
};

// A row of segments pressed like buttons. Its own event is Action, raised with the control and the
// index of the pressed segment (Int32).
class SegmentedControl : public RectControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // A new view of the control's segments; the control must be held by a counted reference.
    std::shared_ptr<SegmentedControlItemProxy> Items();
    // 0 single, 1 several, 2 no segment stays selected after a press.
    int32_t SelectionType() const;
    void SetSelectionType(int32_t type);
    int32_t MacControlStyle() const;
    void SetMacControlStyle(int32_t style);
    // Makes Width the sum of the segments' widths.
    void SizeToFit();

    // Presses segment `index` as a click does: raises Action with the control and index. An
    // exception from the handler passes to the caller.
    void Press(int32_t index);

private:
    friend struct SegmentedControlPlugin;
    std::vector<std::shared_ptr<SegmentedControlItem>> m_segments;
    int32_t m_selectionType = 0;
    int32_t m_macControlStyle = 0;
};

// The plug-in's functions behind the members above, as the entry table holds them.
namespace segmentedcontrolentries {
using ItemInit = void (*)(SegmentedControlItem&);
using ItemExit = void (*)(SegmentedControlItem&);
using ItemTitleGet = std::string (*)(const SegmentedControlItem&);
using ItemTitleSet = void (*)(SegmentedControlItem&, const std::string&);
using ItemWidthGet = int32_t (*)(const SegmentedControlItem&);
using ItemWidthSet = void (*)(SegmentedControlItem&, int32_t);
using ProxyAppend = void (*)(SegmentedControlItemProxy&, std::shared_ptr<SegmentedControlItem>);
using ProxyCount = int32_t (*)(const SegmentedControlItemProxy&);
using ProxyItem = std::shared_ptr<SegmentedControlItem> (*)(const SegmentedControlItemProxy&,
                                                            int32_t);
using ItemsGet = std::shared_ptr<SegmentedControlItemProxy> (*)(SegmentedControl&);
using SettingGet = int32_t (*)(const SegmentedControl&);
using SettingSet = void (*)(SegmentedControl&, int32_t);
using SizeToFit = void (*)(SegmentedControl&);
}  // namespace segmentedcontrolentries

}  // namespace platform
