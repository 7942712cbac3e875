/*
 * Forwards each node query to the function held in its plug-in slot, with the handle itself as the
 * first argument. The function type named in each call must be the one that slot is exported with,
 * since the call goes through that signature.
 */
#include "platform/xml/xmlnode.h"

#include "platform/runtime/pluginentrypoints.h"
#include "platform/xml/xmlpluginfunctions.h"

namespace platform {

XmlNode XmlNode::FirstChild() const {
    return PluginEntry<XmlNodeFirstChildFn>(PluginSlot::XmlNode_FirstChildGet)(*this);
}

int32_t XmlNode::ChildCount() const {
    return PluginEntry<XmlNodeChildCountFn>(PluginSlot::XmlNode_ChildCountGet)(*this);
}

XmlNode XmlNode::Child(int32_t index) const {
    return PluginEntry<XmlNodeChildFn>(PluginSlot::XmlNode_Child)(*this, index);
}

std::string XmlNode::Name() const {
    return PluginEntry<XmlNodeNameFn>(PluginSlot::XmlNode_NameGet)(*this);
}

std::string XmlNode::Value() const {
    return PluginEntry<XmlNodeValueFn>(PluginSlot::XmlNode_ValueGet)(*this);
}

int32_t XmlNode::Type() const {
    return PluginEntry<XmlNodeTypeFn>(PluginSlot::XmlNode_TypeGet)(*this);
}

}  // namespace platform
