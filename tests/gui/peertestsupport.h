#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"

namespace guitest {

// The direct child of content whose object name (its control's name) is name, or nil.
inline QWidget* WidgetNamed(QWidget* content, const QString& name) {
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == name) return child;
    }
    return nullptr;
}

// One occurrence of a control's event: the control that raised it and, for a segmented
// control, the index of the pressed segment (else -1). The sender is kept as a plain pointer, so
// that a recording does not keep its control alive.
struct RecordedEvent {
    const platform::Object* sender;
    int32_t index;
};

// Records each occurrence of event `number` of object, in order.
inline std::shared_ptr<std::vector<RecordedEvent>> RecordEvent(platform::Object& object,
                                                               int number) {
    auto calls = std::make_shared<std::vector<RecordedEvent>>();
    platform::RuntimeAddEventHandler(
        object, number,
        platform::RuntimeCreateDelegate(
            [calls](platform::Object*, const platform::Arguments& args) {
                calls->push_back({args.at(0).ObjectValue().get(),
                                  args.size() > 1 ? args.at(1).IntegerValue() : -1});
                return platform::Variant();
            },
            nullptr, "", platform::DelegateKind::Routine));
    return calls;
}

}  // namespace guitest
