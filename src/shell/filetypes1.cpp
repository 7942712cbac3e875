#include "shell/filetypes1.h"

#include "platform/runtime/nil.h"

using namespace platform;

namespace FileTypes1 {

std::shared_ptr<FileType> pXML;

void Initialize() {
    pXML = RuntimeCheckCast<FileType>(RuntimeNewObject(FileType::Lookup()));
    // Every value is set before the one conversion, so nothing is withdrawn on the way.
    Deref(pXML).SetName("text/xml");
    Deref(pXML).SetExtensions(".xml");
    Deref(pXML).SetMacType("TEXT");
    Deref(pXML).SetMacCreator("????");
    Deref(pXML).Operator_Convert();
}

void pXMLExit() { pXML = nullptr; }

}  // namespace FileTypes1
