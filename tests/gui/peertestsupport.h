#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/core/variant.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/object.h"

namespace guitest {

// The direct child of content whose accessible name is name, or nil.
inline QWidget* WidgetNamed(QWidget* content, const QString& name) {
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->accessibleName() == name) return child;
    }
    return nullptr;
}

// Records the arguments of each occurrence of event `number` of object, in order.
inline std::shared_ptr<std::vector<platform::Arguments>> RecordEvent(platform::Object& object,
                                                                     int number) {
    auto calls = std::make_shared<std::vector<platform::Arguments>>();
    platform::RuntimeAddEventHandler(
        object, number,
        platform::RuntimeCreateDelegate(
            [calls](platform::Object*, const platform::Arguments& args) {
                calls->push_back(args);
                return platform::Variant();
            },
            nullptr, "", 0));
    return calls;
}

}  // namespace guitest
