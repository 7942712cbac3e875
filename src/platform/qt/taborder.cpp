#include "platform/qt/taborder.h"

#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "platform/ui/rectcontrol.h"

namespace platform::qt {

namespace {

using Place = std::vector<int32_t>;

// The TabIndex values from the outermost parent down to the control itself. A parent that is
// missing (or a loop of parents) ends the walk.
Place PlaceOf(const RectControl& control, const std::map<std::string, const RectControl*>& byName) {
    Place place;
    const RectControl* at = &control;
    for (size_t depth = 0; at && depth <= byName.size(); ++depth) {
        place.insert(place.begin(), at->IntegerSetting("TabIndex"));
        const auto parent = byName.find(at->InitialParent());
        at = parent == byName.end() ? nullptr : parent->second;
    }
    return place;
}

}  // namespace

void ChainTabOrder(const std::vector<std::pair<const RectControl*, QWidget*>>& controls) {
    std::map<std::string, const RectControl*> byName;
    for (const auto& [control, widget] : controls) byName.emplace(control->Name(), control);
    std::vector<std::pair<Place, QWidget*>> placed;
    for (const auto& [control, widget] : controls) {
        if (widget) placed.emplace_back(PlaceOf(*control, byName), widget);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<QWidget*> stops;
    for (const auto& entry : placed) {
        QWidget* widget = entry.second;
        if (widget->focusPolicy() & Qt::TabFocus) {
            stops.push_back(widget);
            continue;
        }
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->focusPolicy() & Qt::TabFocus) stops.push_back(child);
        }
    }
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

}  // namespace platform::qt
