#include "platform/files/xmlfileread.h"

#include <new>
#include <stdexcept>

#include "platform/files/folderitem.h"
#include "platform/files/textinputstream.h"
#include "platform/runtime/exceptions.h"
#include "platform/xml/xmlparser.h"

namespace platform {

std::shared_ptr<const XmlTree> ReadXmlTree(const std::string& path) {
    try {
        // The item and the stream are this call's own: nothing here is shared with another.
        auto stream = TextInputStream::Open(std::make_shared<FolderItem>(path));
        return ParseXmlTree(stream->ReadAll());
    } catch (const RuntimeException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
}

}  // namespace platform
