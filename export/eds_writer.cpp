/*
 * Writes the EDS file of a coupler, section by section. set_options() and set_modules() fill the
 * layout and should come before write_eds() or eds_text(), which only read it. eds_text() derives
 * the parameters once and hands that result to the Params, Assembly and Connection Manager
 * writers, so the numbers they quote agree. Each writer appends to the same eds_output, which
 * makes the call order the order of the file.
 */
#include "export/eds_writer.h"

#include "export/eds_output.h"
#include "export/export_files.h"
#include "base/ProgramFolder.h"

#include <QFile>
#include <QTextStream>

const char *const eds_writer::VendorName = "Tavrel";
const char *const eds_writer::HomeUrl = "http://www.tavrel.local";
// Names both the file read from the data type folder and the value of the Icon entry, so the two
// change together.
const char *const eds_writer::IconFileName = "KST.ico";

namespace {

// Base64 icon text: quoted lines of this many characters.
constexpr int IconLineLength = 60;

QString quoted(const QString &text)
{
    return eds_output::quoted(text);
}

int size_in_bytes(const std::vector<eds::Param> &members)
{
    int bytes = 0;
    for (const eds::Param &member : members)
        bytes += eds::data_size(member.type);
    return bytes;
}

} // namespace

eds_writer::eds_writer() : icon_path(program_folder::dataTypePath() + QLatin1Char('/') + QLatin1String(IconFileName)) {}

void eds_writer::set_options(quint16 model_code, quint16 pu_counter_mode, quint16 assembly_size_enhancement,
                             quint16 min_rev)
{
    options.model = model_code;
    options.puCounterMode = pu_counter_mode != 0;
    options.assemblySizeEnhancement = assembly_size_enhancement != 0;
    min_revision = min_rev;
}

// Replaces the earlier list, so repeated calls don't add up. Built-in modules are passed over and
// don't count toward MaxModules, which makes the position in options.modules the slot: with one
// built-in module first, the module at index 1 becomes slot 1.
void eds_writer::set_modules(const NetworkAdapter::network_adapter_t &coupler)
{
    options.modules.clear();
    for (std::size_t i = 0; i < coupler->modules.size() && options.modules.size() < MaxModules; ++i) {
        if (!coupler->isBuiltInModule(int(i)))
            options.modules.push_back(coupler->modules[i]->productCode());
    }
}

// An empty name marks a model code not listed here; the section writers then leave out DescText,
// ProdCode and ProdName.
QString eds_writer::model_name() const
{
    switch (options.model) {
    case eds::BaseModel:
        return QStringLiteral("Kesto");
    case eds::HighSpeedModel:
        return QStringLiteral("Kesto-P");
    case eds::BuiltInIOModel:
        return QStringLiteral("Kesto-R");
    default:
        return QString();
    }
}

bool eds_writer::write_eds(const QString &path, QString *error) const
{
    const QByteArray text = eds_text(QDateTime::currentDateTime());
    // The text is ASCII with its line ends already in place, so fromLatin1 turns each byte into
    // one character. The lambda holds text by reference and must run before this call returns.
    return remote_io_utils::write_export_file(
        path, [&text](QTextStream &stream) { stream << QString::fromLatin1(text); }, error);
}

QByteArray eds_writer::eds_text(const QDateTime &now) const
{
    const eds::FileParams params = eds::file_params(options);
    eds_output out;
    write_file_section(out, now);
    write_device_section(out);
    write_device_classification(out);
    write_params(out, params);
    write_assembly(out, params.members);
    write_connection_manager(out, params.members);
    write_capacity(out);
    return out.text();
}

void eds_writer::write_file_section(eds_output &out, const QDateTime &now) const
{
    out.line(QByteArray());
    out.line("[File]");
    const QString date = now.toString(QStringLiteral("MM-dd-yyyy"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    const QString name = model_name();
    if (!name.isEmpty())
        out.entry(QStringLiteral("DescText"), quoted(name), true);
    out.entry(QStringLiteral("CreateDate"), date, true);
    out.entry(QStringLiteral("CreateTime"), time, true);
    out.entry(QStringLiteral("ModDate"), date, true);
    out.entry(QStringLiteral("ModTime"), time, true);
    out.entry(QStringLiteral("Revision"), QStringLiteral("1.0"), true);
    out.entry(QStringLiteral("HomeURL"), quoted(QLatin1String(HomeUrl)), true);
}

void eds_writer::write_device_section(eds_output &out) const
{
    out.section("Device");
    const QString name = model_name();
    out.entry(QStringLiteral("VendCode"), QString::number(VendorCode), true);
    out.entry(QStringLiteral("VendName"), quoted(QLatin1String(VendorName)), true);
    out.entry(QStringLiteral("ProdType"), QStringLiteral("12"), true);
    // Goes through line() because entry() would put spaces around the equals sign.
    out.line("\t\tProdTypeStr=\"Communications Adapter\";");
    if (!name.isEmpty())
        out.entry(QStringLiteral("ProdCode"), QString::number(options.model), true);
    out.entry(QStringLiteral("MajRev"), QStringLiteral("1"), true);
    out.entry(QStringLiteral("MinRev"), QString::number(min_revision), true);
    if (!name.isEmpty())
        out.entry(QStringLiteral("ProdName"), quoted(name), true);
    out.entry(QStringLiteral("Catalog"), quoted(QStringLiteral("Kesto.x")), true);
    out.entry(QStringLiteral("Icon"), quoted(QLatin1String(IconFileName)), true);

    QFile icon(icon_path);
    // An icon that can't be opened or is empty leaves out IconContents only; the Icon entry is
    // already written.
    const QByteArray data = icon.open(QIODevice::ReadOnly) ? icon.readAll().toBase64() : QByteArray();
    if (data.isEmpty())
        return;
    out.line("\t\tIconContents =");
    for (int at = 0; at < data.size(); at += IconLineLength) {
        // Looks at where the chunk ends, so a full last line is recognised too: 136 characters
        // give lines of 60, 60 and 16, and 120 give two lines of 60 with the semicolon on the
        // second.
        const bool last = at + IconLineLength >= data.size();
        out.line("\t\t\t\"" + data.mid(at, IconLineLength) + (last ? "\";" : "\""));
    }
}

void eds_writer::write_device_classification(eds_output &out) const
{
    out.section("Device Classification");
    out.entry(QStringLiteral("Class1"), QStringLiteral("EtherNetIP"));
}

void eds_writer::write_params(eds_output &out, const eds::FileParams &params) const
{
    out.section("Params");
    for (const eds::Param *param : params.all())
        out.write_param(*param);
    write_groups(out, params.groups);
}

// [Groups] follows the last parameter directly; a file without groups leaves it out, since
// an empty section is refused by some readers.
void eds_writer::write_groups(eds_output &out, const std::vector<eds::Group> &groups) const
{
    if (groups.empty())
        return;
    // Uses line() and not section(), which would put an empty line before the name.
    out.line("[Groups]");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const eds::Group &group = groups[g];
        out.record(QStringLiteral("Group%1").arg(g + 1));
        out.field(quoted(group.name) + QLatin1Char(','));
        // The count comes first, then the members: 100 and 101 give "2,", "100," and "101;". A
        // group without members must end with "0;" here, because the loop below then writes
        // nothing that could close the record.
        out.field(QString::number(group.members.size()) + (group.members.empty() ? QString() : QStringLiteral(",")),
                  group.members.empty());
        for (std::size_t m = 0; m < group.members.size(); ++m) {
            const bool last = m + 1 == group.members.size();
            out.field(QString::number(group.members[m]) + (last ? QString() : QStringLiteral(",")), last);
        }
    }
}

void eds_writer::write_assembly(eds_output &out, const eds::AssemblyMembers &members) const
{
    out.section("Assembly");
    out.entry(QStringLiteral("Revision"), QStringLiteral("1"));
    out.entry(QStringLiteral("Object_Name"), quoted(QStringLiteral("Assembly Object")));
    out.entry(QStringLiteral("Object_Class_Code"), QStringLiteral("0x04"));
    // The size is in bytes, while the members give their widths in bits. memberFields must not be
    // empty, because its last element closes the record; the checks before the input and output
    // calls see to that.
    const auto assembly = [&out](int number, const char *name, int size, const char *descriptor,
                                 const std::vector<QString> &memberFields) {
        out.record(QStringLiteral("Assem%1").arg(number));
        out.field(quoted(QLatin1String(name)) + QLatin1Char(','));
        out.field(QStringLiteral("\"\","));
        out.field(QString::number(size) + QLatin1Char(','));
        out.field(QLatin1String(descriptor) + QLatin1Char(','));
        out.field(QStringLiteral(",,"));
        for (std::size_t m = 0; m < memberFields.size(); ++m) {
            const bool last = m + 1 == memberFields.size();
            out.field(memberFields[m] + (last ? QString() : QStringLiteral(",")), last);
        }
    };
    // Width in bits, then the parameter: a UINT numbered 100 gives "16,Param100".
    const auto fields = [](const std::vector<eds::Param> &list) {
        std::vector<QString> result;
        for (const eds::Param &member : list)
            result.push_back(QStringLiteral("%1,Param%2").arg(8 * eds::data_size(member.type)).arg(member.number));
        return result;
    };
    if (!members.inputs.empty())
        assembly(100, "Input Assembly", size_in_bytes(members.inputs), "0x0006", fields(members.inputs));
    if (!members.outputs.empty())
        assembly(150, "Output Assembly", size_in_bytes(members.outputs), "0x0001", fields(members.outputs));
    // The widths 8 + 8 + 8 + 32 + 8 + 8 + 8 make 80 bits, the 10 bytes given as size, with Param5
    // filling the last three. They must follow the types in coupler_params().
    assembly(151, "Config Assembly", 10, "0x0001",
             {QStringLiteral("8,Param1"), QStringLiteral("8,Param2"), QStringLiteral("8,Param3"),
              QStringLiteral("32,Param4"), QStringLiteral("8,Param5"), QStringLiteral("8,Param5"),
              QStringLiteral("8,Param5")});
}

void eds_writer::write_connection_manager(eds_output &out, const eds::AssemblyMembers &members) const
{
    out.section("Connection Manager");
    out.entry(QStringLiteral("Object_Name"), quoted(QStringLiteral("Connection Manager Object")));
    out.entry(QStringLiteral("Object_Class_Code"), QStringLiteral("0x06"));
    // The output object keeps this indent for later records, so it is put back to 4 once the
    // connection is written.
    out.set_field_indent(3);
    out.record(QStringLiteral("Connection1"));
    out.field(QStringLiteral("0x84010002,"));
    out.field(QStringLiteral("0x44640405,"));
    // Outputs come first, then inputs, both with Param4 as the RPI. A direction without members
    // gets size 0 and no assembly name, because write_assembly() leaves that assembly out and the
    // reference would lead nowhere.
    out.field(members.outputs.empty() ? QStringLiteral("Param4,0,,") : QStringLiteral("Param4,,Assem150,"));
    out.field(members.inputs.empty() ? QStringLiteral("Param4,0,,") : QStringLiteral("Param4,,Assem100,"));
    out.field(QStringLiteral(",,"));
    out.field(QStringLiteral(",Assem151,"));
    out.field(QStringLiteral("\"Exlusive Owner\","));
    out.field(QStringLiteral("\"\","));
    // The path names the assemblies in hexadecimal: 97, 96 and 64 are 151, 150 and 100, after
    // class 04. Renumbering an assembly means changing it here too.
    out.field(QStringLiteral("\"20 04 24 97 2C 96 2C 64\""), true);
    out.set_field_indent(4);
}

// Fixed figures that depend on neither the model nor the module list.
void eds_writer::write_capacity(eds_output &out) const
{
    out.section("Capacity");
    out.entry(QStringLiteral("MaxMsgConnections"), QStringLiteral("6"));
    out.entry(QStringLiteral("MaxIOProduceConsume"), QStringLiteral("2"));
    out.entry(QStringLiteral("MaxIOMcastProducers"), QStringLiteral("1"));
    out.entry(QStringLiteral("MaxIOMcastConsumers"), QStringLiteral("1"));
    out.entry(QStringLiteral("MaxConsumersPerMcast"), QStringLiteral("6"));
    out.entry(QStringLiteral("TSpec1"), QStringLiteral("TxRx, 256, 100"));
}
