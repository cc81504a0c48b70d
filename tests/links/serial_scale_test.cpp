/*
 * Drives the serial scale against a scripted port and compares the weight it reads, the request it
 * writes and the line settings it opens with. The fixture's helper runs one whole weighing on a
 * fresh scale and moves the test clock on by the settings' timeout, so a good reply and silence
 * take the same path. A separate table checks the rounding rule by itself, on decimal text.
 */
#include "protocol/serial_scale/serial_scale.h"
#include "protocol/serial_scale/weight_rounding.h"
#include "support/base_fixture.h"
#include "support/scripted_serial_port.h"

namespace vanu::test {
namespace {

class Scale : public BaseFixture {
protected:
    double weigh(const ScaleSettings& settings, const QByteArrayList& reply)
    {
        auto scripted = std::make_unique<ScriptedSerialPort>(reply);
        // Has to be taken before the next line moves the port into the scale, which leaves
        // scripted empty.
        port = scripted.get();
        scale.emplace(std::move(scripted), settings);
        EXPECT_TRUE(scale->open());
        Task<double> weight = scale->getWeight();
        clock.advance(settings.timeout);
        EXPECT_FALSE(port->isOpen);
        return finish(std::move(weight));
    }

    std::optional<SerialScale> scale;
    ScriptedSerialPort* port = nullptr;
};

TEST_F(Scale, ReadsEachModelsReply)
{
    struct Case {
        ScaleSettings settings;
        QByteArrayList reply;
        double weight;
    };
    // An octal escape takes at most three digits, so "\00201234" is the byte 2 followed by the
    // text 01234. With a factor of 10'000 the reading 12355 is 1.2355, a tie that goes to 1.236.
    // Where two full readings arrive, the later one counts.
    const Case cases[] = {
        {{.model = "toledo prix 3"}, {"\00201234\003"}, 1.234},
        {{.model = "TOLEDO PRIX 3"}, {"\002012", "34\003"}, 1.234},
        {{.model = "toledo prix 3"}, {"\00201200\003", "\00201250\003"}, 1.25},
        {{.model = "toledo prix 3"}, {"\002IIIII\003"}, SerialScale::noWeight},
        {{.model = "urano pop light"}, {"T2BN0 1,", "234kg"}, 1.234},
        {{.model = "urano pop light"}, {"N0 1,200kg", "N0 1,250kg"}, 1.25},
        {{.model = "urano pop light"}, {"kg N0 1"}, SerialScale::noWeight},
        {{.factor = 0}, {"[ 2.5 ]"}, 2.5},
        {{.factor = 10'000}, {"[12355]"}, 1.236},
        {{.model = "another", .factor = 10}, {"[0.75]"}, 0.75},
        {{}, {}, SerialScale::noWeight},
        {{.parity = std::nullopt}, {"[2.5]"}, SerialScale::noWeight},
    };
    for (const auto& [settings, reply, weight] : cases)
        EXPECT_EQ(weigh(settings, reply), weight) << reply.join('|').constData();
}

TEST_F(Scale, PresetsOverrideTheCustomLineSettings)
{
    ScaleSettings settings{.baudRate = 4800, .request = "W\r", .parity = 2, .dataBits = 7};
    weigh(settings, {});
    EXPECT_EQ(port->written, "W\r");
    EXPECT_EQ(port->line, (SerialPort::Line{.baudRate = 4800, .dataBits = 7, .parity = 2}));

    settings.model = "urano pop light";
    weigh(settings, {});
    EXPECT_EQ(port->written, "\x05\n\r");
    // Fields not named here are compared with Line's own defaults; of the custom values just the
    // baud rate is named again.
    EXPECT_EQ(port->line, (SerialPort::Line{.baudRate = 4800, .stopBits = 2}));
}

TEST_F(Scale, AMissingPortGivesNoWeight)
{
    SerialScale missing(SerialPort::named(folder.filePath("no-port")), {});
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(finish(missing.getWeight()), SerialScale::noWeight);
}

TEST(WeightRoundingRule, SendsAnExactHalfToTheEvenDigit)
{
    // The input is text because a double cannot hold 1.2345 exactly, and a tie could not be told
    // from a near miss. 1.234500 is still a tie and goes to 1.234, while 1.234501 lies above it
    // and goes to 1.235.
    const std::pair<const char*, double> cases[] = {
        {"1.2345", 1.234}, {"1.2355", 1.236},   {"1.234500", 1.234}, {"1.234501", 1.235},
        {"1.0126", 1.013}, {"1.9996", 2},       {"1.23449", 1.234},  {"2.5", 2.5},
        {"7", 7},          {"-1.2355", -1.236}, {"-0.0006", -0.001},
    };
    for (const auto& [text, rounded] : cases)
        EXPECT_EQ(WeightRounding::roundWeight(text), rounded) << text;
}

} // namespace
} // namespace vanu::test
