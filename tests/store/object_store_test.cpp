/*
 * Runs the object store against real SQLite files to check what survives a reopening, how queries
 * match and sort, what a failed or nested write leaves behind, and which files are refused. The
 * fixture keeps one store on a path in a temporary folder; tests write through a box, some reopen
 * the store over the same file, and then read back. Unless a test gives an id, a new file counts
 * from 1, so expected id lists follow the order of writing.
 */
#include "base/iso_date.h"
#include "model/order_object.h"
#include "model/tickets_object.h"
#include "store/object_store.h"
#include "store/store_model.h"
#include "support/base_fixture.h"

#include <QFile>
#include <QFileInfo>

namespace vanu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An id left at 0 asks the store for the next one. An unset optional is a missing value, which
// must stay distinct from a stored zero.
struct Note {
    qint64 id = 0;
    std::optional<QString> text;
    std::optional<double> amount;
    std::optional<QDateTime> madeAt;
    QStringList tags;
    int isSync = 0;
    qint64 revision = 0;

    static const RecordType& recordType()
    {
        using Record = Note;
        static const RecordType type{.entity = {.name = "Note", .id = 1, .uid = 11},
                                     .fields = {
                                         VANU_FIELD(1, id).programId(),
                                         VANU_FIELD(2, text),
                                         VANU_FIELD(3, amount),
                                         VANU_FIELD(4, madeAt),
                                         VANU_FIELD(5, tags),
                                         VANU_FIELD(6, isSync).syncFlag(),
                                         VANU_FIELD(unnumbered, revision).revision(),
                                     }};
        return type;
    }
};

class ObjectStoreTest : public BaseFixture {
protected:
    static std::vector<qint64> idsOf(const Query<Note>& query)
    {
        std::vector<qint64> ids;
        for (const Note& note : query.find())
            ids.push_back(note.id);
        return ids;
    }

    // emplace destroys the open store before it builds the next, so the fixture never holds two on
    // one file. If the constructor throws, store is left empty, and notes() or database() must
    // wait for an open that succeeds.
    void open(StoreModel model = modelOf<Note>()) { store.emplace(path, std::move(model)); }
    Box<Note> notes() { return store->box<Note>(); }
    Database& database() { return store->database(); }

    QString path = folder.filePath("store/objects.sqlite");
    std::optional<ObjectStore> store{std::in_place, path, modelOf<Note>()};
};

TEST_F(ObjectStoreTest, KeepsEveryValueApartAcrossARestart)
{
    // Odd milliseconds, quotes, a percent sign and a NUL inside the text would reveal rounding,
    // bad quoting or a text cut short.
    const QDateTime moment = Clock::now().addMSecs(123);
    const QString text = QString("caf\u00e9 '%\"") + QChar(0) + "end";
    notes().putAll({{.id = 120, .text = text, .amount = 0.1, .madeAt = moment, .tags = {"a,b", ""}},
                    {.text = "", .amount = 0},
                    {}});
    open();

    const std::vector<Note> stored = notes().all();
    ASSERT_THAT(idsOf(notes().query()), ElementsAre(120, 121, 122));
    EXPECT_EQ(stored[0].text, text);
    EXPECT_EQ(stored[0].amount, 0.1);
    EXPECT_EQ(stored[0].madeAt, moment);
    EXPECT_EQ(stored[0].tags, QStringList({"a,b", ""}));
    EXPECT_TRUE(stored[1].text == "" && stored[1].amount == 0);
    EXPECT_FALSE(stored[2].text || stored[2].amount || stored[2].madeAt);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    // 122 is the highest id, so a store that merely added one to the highest left would hand it
    // out again.
    notes().remove(122);
    EXPECT_EQ(notes().put(Note{}), 123) << "an id is never given twice";
    // SQLite turns NaN into NULL, which would read back as no amount, so the write must fail
    // instead.
    EXPECT_THROW(notes().put(Note{.amount = std::nan("")}), StoreError);
}

TEST_F(ObjectStoreTest, QueriesTakeTextLiterallyAndBreakTiesById)
{
    notes().putAll(
        {{.text = "\u00c9CLAIR", .amount = 2}, {.text = "50%", .amount = 2}, {.amount = 3}});

    // search ignores case beyond ASCII, so é finds É, while contains below is exact about case.
    EXPECT_THAT(idsOf(notes().query().search("\u00e9cl", &Note::text)), ElementsAre(1));
    EXPECT_THAT(idsOf(notes().query().search("%", &Note::text)), ElementsAre(2));
    EXPECT_THAT(idsOf(notes().query().contains(&Note::text, "clair")), ElementsAre());
    EXPECT_THAT(idsOf(notes().query().oneOf(&Note::text, QStringList{"50%", "' OR 1"})),
                ElementsAre(2));
    EXPECT_THAT(idsOf(notes().query().noneOf(&Note::id, {1, 3})), ElementsAre(2));
    // Records 1 and 2 share the amount 2; ties go by ascending id although the amounts descend.
    EXPECT_THAT(idsOf(notes().query().orderByDescending(&Note::amount)), ElementsAre(3, 1, 2));
}

TEST_F(ObjectStoreTest, ADuplicateKeyIsRefusedForLinesAndReplacesTickets)
{
    open(modelOf<Note, OrderObject, TicketsObject>());
    store->box<OrderObject>().put(OrderObject{.orderId = "7", .tempRate = 1});
    EXPECT_THROW(store->box<OrderObject>().put(OrderObject{.orderId = "7"}), StoreError);
    EXPECT_EQ(store->box<OrderObject>().get(1)->tempRate, 1);

    const Box<TicketsObject> tickets = store->box<TicketsObject>();
    // Both share a key within one batch: the later one wins, and a single ticket with paid 2
    // remains.
    tickets.putAll({{.ticketId = "7", .paid = 1}, {.ticketId = "7", .paid = 2}});
    EXPECT_THAT(tickets.all(), ElementsAre(testing::Field(&TicketsObject::paid, 2)));
}

TEST_F(ObjectStoreTest, ARecordChangedSinceItWasSentStaysUnsynced)
{
    notes().putAll({{}, {}});
    const std::vector<Note> sent = notes().query().unsynced().find();
    // Writing the same values back still counts as a change. sent[1] is then older than the stored
    // record, so marking it synced must fail.
    notes().put(sent[1]);

    EXPECT_TRUE(notes().markSynced(sent[0]));
    EXPECT_FALSE(notes().markSynced(sent[1]));
    EXPECT_THAT(idsOf(notes().query().unsynced()), ElementsAre(2));
}

TEST_F(ObjectStoreTest, ANestedFailureUndoesOnlyItsOwnWritesAndActions)
{
    std::vector<qint64> announced;
    const auto write = [&](qint64 id) {
        notes().put(Note{.id = id});
        // id is captured by value because the action runs after write has returned.
        database().afterCommit([&, id] { announced.push_back(id); });
    };
    const auto writeAndFail = [&](qint64 id) {
        database().transaction([&] {
            // This inner transaction ends well, yet its write and its action must still go when
            // the enclosing one throws.
            database().transaction([&] { write(id); });
            throw Error("half-way");
        });
    };

    database().transaction([&] {
        write(1);
        EXPECT_THROW(writeAndFail(2), Error);
        database().transaction([&] { write(3); });
        EXPECT_THAT(announced, ElementsAre());
    });
    EXPECT_THROW(writeAndFail(4), Error);

    EXPECT_THAT(idsOf(notes().query()), ElementsAre(1, 3));
    EXPECT_THAT(announced, ElementsAre(1, 3));
}

TEST_F(ObjectStoreTest, AFullDiskReachesTheCallerAndChangesNothing)
{
    database().execute("PRAGMA max_page_count = 20");
    const Note large{.text = QString(1'000'000, 'x')};
    // The empty note comes first and the large one breaks the page limit, so the batch fails
    // midway and must take the first note back.
    EXPECT_THAT([&] { notes().putAll({{}, large}); },
                ThrowsMessage<StoreError>(HasSubstr("disk is full")));
    EXPECT_FALSE(notes().query().exists());

    notes().putAll({{}});
    EXPECT_EQ(notes().query().count(), 1);
}

TEST_F(ObjectStoreTest, TheLogIsCopiedIntoTheFileAndFlushedWithoutACommitWaiting)
{
    const auto fileSize = [&] { return QFileInfo(path).size(); };
    const qint64 before = fileSize();
    // Twice the pages at which the log is copied, in commits that do not wait for the disk.
    for (int commit = 0; commit < 8; ++commit) {
        database().transactionWithoutFlush(
            [&] { notes().putAll({{.text = QString(1'000'000, 'x')}}); });
    }
    std::optional<bool> flushed;
    database().flushInBackground([&](bool done) { flushed = done; });
    ASSERT_TRUE(waitUntil([&] { return flushed.has_value(); }));
    EXPECT_TRUE(*flushed);
    // Eight texts of 1,000,000 characters need at least 8,000,000 bytes; the bound sits a million
    // below that.
    EXPECT_GT(fileSize(), before + 7'000'000) << "the file holds what the log held";
    EXPECT_EQ(notes().query().count(), 8);
}

TEST_F(ObjectStoreTest, AnOlderStoreGrowsButAnyOtherIsRefusedAndKept)
{
    notes().put(Note{.text = "kept"});
    const auto refusal = [](const char* text) {
        return ThrowsMessage<StoreError>(HasSubstr(text));
    };

    RecordType changed = Note::recordType();
    changed.entity.uid = 12;
    EXPECT_THAT([&] { open({&changed}); }, refusal("incompatible version"));
    RecordType older = Note::recordType();
    // Takes out amount, the third field. The file then holds a field that this model lacks, which
    // marks it as newer.
    older.fields.erase(older.fields.begin() + 2);
    EXPECT_THAT([&] { open({&older}); }, refusal("newer version"));

    // The refused opens left store empty, so it must be filled again before database() is used.
    open();
    database().transaction([&] {
        EXPECT_THAT([&] { ObjectStore second(path, modelOf<Note>()); }, refusal("locked"));
    });
    EXPECT_EQ(notes().get(1)->text, "kept");

    path = folder.filePath("older.sqlite");
    open({&older});
    open();
    notes().put(Note{.amount = 2});
    EXPECT_EQ(notes().get(1)->amount, 2);

    store.reset();
    QFile file(path);
    // ReadWrite keeps the rest of the file, and the 19 bytes written cover SQLite's 16-byte header
    // text. Unbuffered, they are in the file before the store opens it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write("This is no database");
    const qint64 size = file.size();
    EXPECT_THAT([&] { open(); }, refusal("damaged"));
    EXPECT_EQ(QFile(path).size(), size);
}

TEST_F(ObjectStoreTest, TheTerminalsModelsOpenAgain)
{
    for (const StoreModel& model : {getStoreModel(), getSideStoreModel()}) {
        // The longer path gives each model a new file; the second open must accept what the first
        // one wrote.
        path += "-next";
        open(model);
        open(model);
        store->clear();
    }
}

TEST(IsoDate, ReadsTheBackOfficesForms)
{
    // Text without a zone stays without one; an offset is turned into UTC, so 00:20 at +13:00 is
    // 11:20 the day before. Digits past the milliseconds are cut. Near the limits, 23:59:59 at
    // -01:00 would fall in year 10000 and is refused, while +01:00 gives 22:59:59 and passes.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05 10:20:30", "2024-03-05T10:20:30.000"},
        {"2024-03-05T10:20:30.123456Z", "2024-03-05T10:20:30.123Z"},
        {"2024-03-05T00:20+13:00", "2024-03-04T11:20:00.000Z"},
        {"20240305T102030.5-0130", "2024-03-05T11:50:30.500Z"},
        {"2024-03-05", "2024-03-05T00:00:00.000"},
        {"2024-13-05", ""},
        {"2024-03-05T10:2", ""},
        {"2024-03-05T10:20 pm", ""},
        {"", ""},
        {"9999-12-31T23:59:59-01:00", ""},
        {"0001-01-01T00:30:00+01:00", ""},
        {"9999-12-31T23:59:59+01:00", "9999-12-31T22:59:59.000Z"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<QDateTime> moment = parseIsoDate(QString(text));
        EXPECT_EQ(moment ? isoDateText(*moment) : "", expected) << text;
    }
}

} // namespace
} // namespace vanu::test
