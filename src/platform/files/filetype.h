#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"

namespace platform {

// A document type: its name, file name extensions and Mac type and creator codes, and whether
// the registry of document types holds it. A new type is empty and not registered; it has no
// constructor.
class FileType : public Object {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // Withdraws the registration of a registered type.
    ~FileType() override;

    // Each setter first withdraws a registered type's registration (under its current Name),
    // then stores the text; the type stays unregistered until it is next converted to text.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    // Extensions with their leading dot, several separated by ";" (".xml").
    const std::string& Extensions() const { return m_extensions; }
    void SetExtensions(std::string extensions);
    const std::string& MacType() const { return m_macType; }
    void SetMacType(std::string macType);
    const std::string& MacCreator() const { return m_macCreator; }
    void SetMacCreator(std::string macCreator);

    // True while the registry holds this type.
    bool IsRegistered() const { return m_registered; }

    // The type as filter text: registers it when it is not registered, and gives its Name.
    std::string Operator_Convert();
    // This type's name joined with right's (or with the text right) by ";", then every ";;"
    // replaced by ";"; registers each type among the operands.
    std::string Operator_Add(FileType& right);
    std::string Operator_Add(std::string_view right);
    // The text left joined with this type's name, as Operator_Add; registers this type.
    std::string Operator_AddRight(std::string_view left);

private:
    void Withdraw();

    std::string m_name;
    std::string m_extensions;
    std::string m_macType;
    std::string m_macCreator;
    bool m_registered = false;
};

// One registration in the registry of document types.
struct FileTypeRegistration {
    std::string name;
    std::string macCreator;
    std::string macType;
    std::string extensions;
};

// Adds a registration; the registry keeps every registration, several of one name included.
void RuntimeRegisterFileType(std::string name, std::string macCreator, std::string macType,
                             std::string extensions);
// Withdraws the latest registration under name; nothing when there is none.
void RuntimeDeregisterFileType(std::string_view name);
// The registrations the registry holds, oldest first.
const std::vector<FileTypeRegistration>& RuntimeRegisteredFileTypes();

// The extensions (".xml") that the registered types named in filter list, each once, in the
// order of the names and then of the registrations. A filter names types by Name, several
// separated by ";"; a name that no registration holds adds nothing.
std::vector<std::string> RegisteredFilterExtensions(std::string_view filter);

}  // namespace platform
