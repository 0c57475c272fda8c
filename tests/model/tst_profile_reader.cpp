/*
 * Parses XML fixtures with KSTXmlParser and compares what lands in a ModbusAddressCollection with
 * literal expectations. The helper read() puts a new collection into the shared member and turns a
 * ParseErrorException into a message, so a parse that stops early can still be examined for what
 * it stored before. One test leaves read() aside for some parses, since it has to parse repeatedly
 * into the same object. The error cases are table rows, each with a fixture, parts of the message
 * and the coupler parameters that survive.
 */
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"

#include <QDir>
#include <QtTest>

#include <boost/make_shared.hpp>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(ONDRIX_TEST_DATA "/profiles/") + name;
}

// Reads a fixture into a fresh collection; returns the error message, or a null string.
QString read(const QString &name, boost::shared_ptr<ModbusAddressCollection> &profile)
{
    // Assigned before parsing, so the caller's pointer holds the partly filled collection even
    // when parse() throws.
    profile = boost::make_shared<ModbusAddressCollection>();
    try {
        KSTXmlParser(fixture(name)).parse(profile);
    } catch (const KSTXmlParser::ParseErrorException &error) {
        // A null string means success. An error that carries a null message therefore becomes an
        // empty string that is not null, and a caller that tests isNull() still sees the failure.
        return error.message.isNull() ? QStringLiteral("") : error.message;
    }
    return QString();
}

// Lists one level only: a group appears under its own TextId and its members are left out. Records
// without a TextId give an empty string, so positions in the result match positions in the list.
QStringList textIds(const ModbusParameterAddressVector &list)
{
    QStringList ids;
    for (const ModbusParameterAddress &record : list)
        ids << record.TextId;
    return ids;
}

} // namespace

class TestProfileReader : public QObject
{
    Q_OBJECT
private:
    // Keeps what the last read() left, including the remains of a failed parse. A test has to call
    // read() before it looks at this, or it sees the collection of the test that ran before.
    boost::shared_ptr<ModbusAddressCollection> profile;

private Q_SLOTS:
    void validProfile_sections()
    {
        QCOMPARE(read(QStringLiteral("valid.xml"), profile), QString());
        // A reference into the collection that profile points to now; another read() into profile
        // could let that collection go and leave the reference dangling.
        const auto &monitors = profile->monitorRegistry->monitors;
        QCOMPARE(monitors.keys(), (QStringList{"ANErrorCode", "CouplerErrorCode", "TRErrorCode"}));
        const monitor_address coupler = monitors.value(QStringLiteral("CouplerErrorCode"));
        QCOMPARE(coupler.Address, 1001);
        QCOMPARE(coupler.Length, 1);
        QCOMPARE(coupler.CodeKind, int(monitor_address::BitCoded));
        QCOMPARE(coupler.ErrorCodeTable, QStringLiteral("CouplerErrorCodeTable"));
        // MoniType is compared exactly, Target ignoring case.
        QCOMPARE(monitors.value(QStringLiteral("ANErrorCode")).CodeKind, int(monitor_address::BitCoded));
        QCOMPARE(monitors.value(QStringLiteral("ANErrorCode")).Target, int(monitor_address::Analog));
        QCOMPARE(monitors.value(QStringLiteral("TRErrorCode")).CodeKind, int(monitor_address::ValueCoded));
        QCOMPARE(monitors.value(QStringLiteral("TRErrorCode")).Target, int(monitor_address::Temperature));

        // Disabled records are dropped; a disabled group goes with its content.
        QCOMPARE(textIds(profile->couplerParameters),
                 (QStringList{"FirmwareRevision", "HostName", "CounterMode", "", "Bundle"}));
        QCOMPARE(profile->moduleParameters.Offset, 11000);
        QCOMPARE(profile->moduleParameters.Interval, 32);
        QCOMPARE(textIds(profile->moduleParameters.parameters), (QStringList{"ModuleID", "ModuleRevision"}));

        // The unknown element of DigitalModule is skipped and the later sections are read.
        QCOMPARE(profile->couplerChannelParameters.Offset, 8200);
        QCOMPARE(profile->couplerChannelParameters.Interval, 1);
        QCOMPARE(textIds(profile->couplerChannelParameters.parameters), (QStringList{"DIFilterTime", "AOErrorMode"}));
        QCOMPARE(profile->analogParameters.Offset, 20000);
        QCOMPARE(profile->analogParameters.Interval, 64);
        QCOMPARE(textIds(profile->analogParameters.parameters), QStringList{"ANMode"});
        QCOMPARE(textIds(profile->temperatureParameters.parameters), QStringList{"TRMode"});
        QCOMPARE(textIds(profile->motionParameters.parameters), (QStringList{"Speed", "Home"}));
        QCOMPARE(profile->analogCommands.Address, 60);
        // QCOMPARE leaves the test function when it fails, so the size check also keeps at(0) from
        // being reached with an empty list.
        QCOMPARE(profile->analogCommands.entries.size(), 1);
        QCOMPARE(profile->analogCommands.entries.at(0).Number, 0x0102);

        QCOMPARE(profile->couplerCommands.Address, 77);
        QCOMPARE(profile->couplerCommands.entries.size(), 2);
        const CommandEntry reset = profile->couplerCommands.entries.at(0);
        QCOMPARE(reset.TextId, QStringLiteral("Factory Reset"));
        QCOMPARE(reset.Address, 1007);
        QCOMPARE(reset.CoupleType, quint16(1794));
        QCOMPARE(reset.Number, 0x5AA5);
        QCOMPARE(profile->couplerCommands.entries.at(1).Number, -1);

        QCOMPARE(profile->temperatureModes.size(), 2);
        QCOMPARE(profile->temperatureModes.at(0).Mode, qint16(3));
        QCOMPARE(profile->temperatureModes.at(0).Description, QStringLiteral("PT100"));
        QCOMPARE(profile->temperatureModes.at(0).ValidLowerBound, -200.5f);
        QCOMPARE(profile->temperatureModes.at(0).ValidUpperBound, 850.0f);
        QCOMPARE(profile->temperatureModes.at(1).Mode, qint16(0));
        // Floats are compared with a relative tolerance, which shrinks to nothing at zero, so this
        // bound has to be exactly 0.
        QCOMPARE(profile->temperatureModes.at(1).ValidLowerBound, 0.0f);

        const auto &lists = profile->monitorRegistry->codeLists;
        // Numbers in a code list may have gaps: 0 and 2 are present here, and nothing is filled in
        // for 1.
        QCOMPARE(lists.value(QStringLiteral("ANErrorCodeTable")),
                 (monitor_address_coll::CodeList{{0, "Over range"}, {2, "Open wire"}}));
        // The list read last replaces one of the same ID, whichever kind it was.
        QCOMPARE(lists.value(QStringLiteral("Shared")), (monitor_address_coll::CodeList{{2, "from union list"}}));

        const ModbusAddressCollection::Menu modes = profile->menus.value(QStringLiteral("ANModes"));
        QCOMPARE(modes.keys(), QList<qint32>{0});
        QCOMPARE(modes.value(0).Description, QStringLiteral("0-10 V again"));
        QVERIFY(modes.value(0).attributes.isEmpty());
    }

    void validProfile_recordAttributes()
    {
        // Parsed again instead of relying on validProfile_sections(), because Qt Test can run a
        // single test function by name.
        QCOMPARE(read(QStringLiteral("valid.xml"), profile), QString());
        const ModbusParameterAddress firmware = profile->couplerParameters.find(QStringLiteral("FirmwareRevision"));
        QCOMPARE(firmware.DisplayName, QStringLiteral("Firmware Revision"));
        QCOMPARE(firmware.Display, ModbusParameterAddress::FirmwareVersion);
        QCOMPARE(firmware.Access, ModbusParameterAddress::R);

        const ModbusParameterAddress host = profile->couplerParameters.find(QStringLiteral("HostName"));
        QVERIFY(host.Reverse);
        QCOMPARE(host.Length, 16);
        QCOMPARE(host.DefaultValue, QStringLiteral("Station"));

        const ModbusParameterAddress mode = profile->couplerParameters.find(QStringLiteral("CounterMode"));
        QCOMPARE(mode.CoupleType, quint16(2675));  // hexadecimal 0A73
        QCOMPARE(mode.Index, quint32(0x2A0F));
        QCOMPARE(mode.SubIndex, quint32(17));
        QCOMPARE(mode.CodesysDisType, 2);
        QCOMPARE(mode.TotalLength, 8);
        QCOMPARE(mode.IO, ModbusParameterAddress::DI);
        QCOMPARE(mode.Unit, QStringLiteral("ms"));
        QCOMPARE(mode.TrueText, QStringLiteral("Yes"));
        QCOMPARE(mode.FalseText, QStringLiteral("No"));
        QCOMPARE(mode.Attributes.value(QStringLiteral("MenuID")), QStringLiteral("CounterModes"));
        QVERIFY(mode.isBroadcast());

        // A Ref without attributes has every default.
        const ModbusParameterAddress blank = profile->couplerParameters.at(3);
        // The record has an empty TextId, so it is taken by its position, the fourth in the list
        // that validProfile_sections() expects.
        QCOMPARE(blank.Display, ModbusParameterAddress::Hex);
        QCOMPARE(blank.DefaultValue, QStringLiteral("0"));
        QVERIFY(blank.Attributes.isEmpty());
        // Children is a null pointer in a plain record, so code that walks the tree has to test it
        // first.
        QVERIFY(!blank.Children);

        // Groups hold their members to any depth.
        const ModbusParameterAddress bundle = profile->couplerParameters.find(QStringLiteral("Bundle"));
        QVERIFY(bundle.Children);
        QCOMPARE(textIds(*bundle.Children), (QStringList{"Low", "Nested"}));
        // textIds() does not descend, so each level is compared by itself: Bundle holds Low and
        // Nested, and Nested holds Deep.
        QCOMPARE(textIds(*bundle.Children->find(QStringLiteral("Nested")).Children), QStringList{"Deep"});

        const ModbusParameterAddress home = profile->motionParameters.parameters.find(QStringLiteral("Home"));
        QCOMPARE(home.Index, quint32(0x6099));
        const std::vector<quint16> defaults = home.defaultWords();
        QCOMPARE(QList<quint16>(defaults.begin(), defaults.end()), (QList<quint16>{100, 0, 10, 0}));
    }

    // Each error names what is wrong and where; what was read before it stays.
    void errors_data()
    {
        QTest::addColumn<QString>("file");
        // errors() looks for each part anywhere in the message and in any order, so the wording
        // between the parts can change without touching the rows.
        QTest::addColumn<QStringList>("messageParts");
        QTest::addColumn<QStringList>("kept");  // coupler parameters read before the error

        QTest::newRow("empty file") << "empty.xml"
                                    << QStringList{"<CouplerProfile>", "the end of the file"} << QStringList();
        QTest::newRow("wrong root") << "wrong_root.xml" << QStringList{"<CouplerProfile>", "<Profile>", "line 1"}
                                    << QStringList();
        QTest::newRow("DeviceInfo not first") << "general_first.xml"
                                              << QStringList{"<DeviceInfo>", "<General>", "line 2"} << QStringList();
        // Two line numbers are expected, that of the enclosing Ref and that of the element inside
        // it. First was read before the error and stays.
        QTest::newRow("Ref with child") << "ref_with_child.xml"
                                        << QStringList{"<Ref> at line 5 must not contain elements", "line 6"}
                                        << QStringList{"First"};
        QTest::newRow("stray element in a list") << "stray_in_list.xml"
                                                 << QStringList{"</Parameter>", "<Note>", "line 5"}
                                                 << QStringList{"First"};
        QTest::newRow("item without ID first") << "item_without_id.xml"
                                               << QStringList{"<ValueItem>", "ID", "line 4"} << QStringList();
        QTest::newRow("Assign without description") << "assign_no_description.xml"
                                                    << QStringList{"<Assign> tag has wrong attribute", "line 6"}
                                                    << QStringList();
        QTest::newRow("Assign with smallest value") << "assign_int_min.xml"
                                                    << QStringList{"<Assign> tag has wrong attribute", "line 5"}
                                                    << QStringList();
        QTest::newRow("item not closed") << "list_not_closed.xml"
                                         << QStringList{"</ValueItem>", "<Other>", "line 6"} << QStringList();
        // The prefix with a capital X is not taken as hexadecimal; the message quotes the text as
        // it stands and names the command it belongs to.
        QTest::newRow("bad command number") << "bad_command_number.xml"
                                            << QStringList{"illegal value", "0X10", "Restart", "line 5"}
                                            << QStringList();
        QTest::newRow("row over 64 words") << "long_row.xml"
                                           << QStringList{"\"Huge\"", "line 5", "65 words", "64"}
                                           << QStringList{"Fits"};
        // The kept column covers coupler parameters only and is empty here although a motion
        // parameter survives; errorsKeepEarlierSections() checks that one.
        QTest::newRow("motion object over 4 bytes") << "motion_object.xml"
                                                    << QStringList{"\"Wide\"", "line 6", "6 bytes", "4 bytes"}
                                                    << QStringList();
        QTest::newRow("motion group over 32 bytes") << "motion_group.xml"
                                                    << QStringList{"\"TooMany\"", "line 15", "33 bytes", "32 bytes"}
                                                    << QStringList();
        QTest::newRow("default that does not convert") << "bad_default.xml"
                                                       << QStringList{"illegal value", "\"-1\"", "\"Negative\"", "line 5"}
                                                       << QStringList{"Good"};
        QTest::newRow("not well-formed") << "not_well_formed.xml" << QStringList{"XML error at line 5"}
                                         << QStringList{"A"};
        QTest::newRow("truncated") << "truncated.xml" << QStringList{"</Parameter>", "the end of the file"}
                                   << QStringList{"A"};
        // The kept list is empty, so the groups around the refused one are dropped with it.
        QTest::newRow("groups nested too deep") << "deep_groups.xml" << QStringList{"\"G33\"", "32 levels"}
                                                << QStringList();
        QTest::newRow("missing file") << "no_such_profile.xml" << QStringList{"no_such_profile.xml", "missing"}
                                      << QStringList();
    }
    void errors()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, messageParts);
        QFETCH(QStringList, kept);
        const QString message = read(file, profile);
        // Tested with isNull() and not isEmpty(): read() returns an empty string for an error
        // without text, and that still counts as an error.
        QVERIFY2(!message.isNull(), "no error");
        for (const QString &part : messageParts)
            QVERIFY2(message.contains(part), qPrintable(message));
        QCOMPARE(textIds(profile->couplerParameters), kept);
    }

    // Every main window reads the profile into the one process-wide collection: a second
    // read gives what one read gives, lookups' empty entries and all earlier lists gone.
    void readAgainReplacesProfile()
    {
        // Reduces a collection to a list of strings with a fixed place for each value, so one
        // QCOMPARE covers them together and the differing index tells which section is off.
        // Records are represented by their TextId and some tables by their size;
        // couplerCommands.Address is not included and gets its own check at the end.
        const auto summary = [](const ModbusAddressCollection &p) {
            return QStringList{textIds(p.couplerParameters).join(','),
                               textIds(p.couplerChannelParameters.parameters).join(','),
                               textIds(p.analogParameters.parameters).join(','),
                               textIds(p.motionParameters.parameters).join(','),
                               QString::number(p.couplerCommands.entries.size()),
                               QString::number(p.analogCommands.entries.size()),
                               QString::number(p.analogCommands.Address),
                               QString::number(p.temperatureModes.size()),
                               QStringList(p.menus.keys()).join(','),
                               QStringList(p.monitorRegistry->monitors.keys()).join(','),
                               QStringList(p.monitorRegistry->codeLists.keys()).join(',')};
        };
        QCOMPARE(read(QStringLiteral("valid.xml"), profile), QString());
        const QStringList once = summary(*profile);
        // Remembered from before the second parse: anything that holds this pointer must see the
        // new content, which a replaced registry would not give it.
        const auto registry = profile->monitorRegistry;
        // These two lines plant leftovers. A lookup in the registry and operator[] on the menus
        // each leave an entry for a name the profile does not have, and the next parse has to
        // remove both.
        profile->monitorRegistry->monitor(QStringLiteral("Looked up"));
        profile->menus[QStringLiteral("Looked up")];

        // Parses into the existing object directly; read() would make a new collection and so
        // could not show leftovers.
        KSTXmlParser(fixture(QStringLiteral("valid.xml"))).parse(profile);
        QCOMPARE(summary(*profile), once);
        QCOMPARE(profile->monitorRegistry, registry);  // emptied and refilled in place

        // A read that stops early keeps only what it read itself.
        QVERIFY_THROWS_EXCEPTION(KSTXmlParser::ParseErrorException,
                                 KSTXmlParser(fixture(QStringLiteral("motion_object.xml"))).parse(profile));
        // The reference collection has never held valid.xml, so a leftover of that profile in the
        // reused one shows up as a difference.
        boost::shared_ptr<ModbusAddressCollection> fresh;
        QVERIFY(!read(QStringLiteral("motion_object.xml"), fresh).isNull());
        QCOMPARE(summary(*profile), summary(*fresh));
        // valid.xml sets this to 77. After the stopped read it is -1, so the value from the
        // earlier profile does not linger.
        QCOMPARE(profile->couplerCommands.Address, -1);
    }

    // errors() compares coupler parameters only; this test looks at the menus, motion parameters
    // and commands that a stopped parse leaves.
    void errorsKeepEarlierSections()
    {
        // The menu list stops at the bad Assign; the menus before it are not stored.
        QVERIFY(!read(QStringLiteral("assign_no_description.xml"), profile).isNull());
        QVERIFY(profile->menus.isEmpty());
        // The motion group that fits is stored; the refused one is not.
        QVERIFY(!read(QStringLiteral("motion_group.xml"), profile).isNull());
        QCOMPARE(textIds(profile->motionParameters.parameters), QStringList{"Full"});
        QVERIFY(!read(QStringLiteral("motion_object.xml"), profile).isNull());
        QCOMPARE(textIds(profile->motionParameters.parameters), QStringList{"Position"});
        QVERIFY(!read(QStringLiteral("bad_command_number.xml"), profile).isNull());
        QCOMPARE(profile->couplerCommands.entries.size(), 1);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// the class, since a Q_OBJECT class declared in a source file gets its meta-object code that way.
QTEST_GUILESS_MAIN(TestProfileReader)
#include "tst_profile_reader.moc"
