#include "com/zentho/extensions/Extensions.h"
#include "platform/Trace.h"
#include "platform/display/Quad.h"
#include "zentho/facades/NativeExtensions.h"
#include "zentho/facades/ShareFacade.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace com::zentho::extensions;

namespace {

// Belongs to the fixture and not to a context, so the counts add up over several contexts.
struct Log {
    int created = 0, disposed = 0;
    std::vector<std::string> calls;
};

struct RecordingContext final : ExtensionContext {
    explicit RecordingContext(Log& log) : log(log) {}
    // Writes a call as its name and arguments joined by spaces, with a bitmap shown as <bmp>. An
    // empty argument still adds its space, so a line may end in one. Only normalizeSavegame gets
    // an answer, which lets a test see that the result is passed back.
    std::optional<std::string> call(const std::string& fn,
                                    const std::vector<ExtensionArgument>& args) override {
        std::string line = fn;
        for (const auto& a : args)
            line += " " + (std::holds_alternative<std::string>(a) ? std::get<std::string>(a)
                                                                  : std::string("<bmp>"));
        log.calls.push_back(line);
        return fn == "normalizeSavegame" ? std::optional<std::string>("{}") : std::nullopt;
    }
    void dispose() override { ++log.disposed; }
    Log& log;
};

// The reset after each test matters as much as the one before: the installed factory captures the
// fixture and must not be called once it is gone.
struct ExtensionsTest : ::testing::Test {
    void SetUp() override { Extensions::reset(); }
    void TearDown() override { Extensions::reset(); }
    void install() {
        Extensions::setContextFactory([this](const std::string& id) {
            EXPECT_EQ(id, "com.zentho.extensions.Extensions");
            ++log.created;
            return std::make_unique<RecordingContext>(log);
        });
    }
    Log log;
};

} // namespace

// No factory is installed here, so the calls have no context to go to. They must return quietly,
// with an empty string as the savegame result.
TEST_F(ExtensionsTest, WithoutTheExtensionEveryCallDoesNothing) {
    Extensions::shareText("t", "m");
    Extensions::openRatings("com.zentho.Tarnovel");
    EXPECT_EQ(Extensions::normalizeSavegame(), "");
    EXPECT_FALSE(Extensions::hasContext());
    Extensions::dispose();
}

// The context is made by the first call that needs one. Four calls share it, so created stays 1;
// after dispose the next call makes a second and created becomes 2.
TEST_F(ExtensionsTest, CallsShareOneContextUntilDisposed) {
    install();
    Extensions::dispose(); // no context yet: nothing
    EXPECT_EQ(log.disposed, 0);
    Extensions::shareText("title", "message");
    Extensions::shareImage(Bitmap{1, 1, {0}}, "title");
    Extensions::openRatings("com.zentho.Tarnovel");
    EXPECT_EQ(Extensions::normalizeSavegame(), "{}");
    EXPECT_EQ(log.created, 1);
    Extensions::dispose();
    EXPECT_EQ(log.disposed, 1);
    Extensions::shareText("again", "");
    EXPECT_EQ(log.created, 2);
    // shareImage is called with a title only, yet its line ends in a space, so an empty message is
    // passed on as a third argument. The same holds for the empty message of the last shareText.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"shareText title message", "shareImage <bmp> title ",
                                                   "openRatings com.zentho.Tarnovel", "normalizeSavegame",
                                                   "shareText again "}));
}

namespace {
// Claims no support until a test sets its switches, and records logins and shares as text. The two
// logging methods do nothing because these tests do not look at them.
struct SharingSocial final : zentho::facades::SocialNetwork {
    bool login = false, images = false;
    std::vector<std::string> calls;
    bool supportsLogin() const override { return login; }
    void initLogin(const std::string& id, const std::string& second) override {
        calls.push_back("login " + id + "|" + second);
    }
    bool supportsImageSharing() const override { return images; }
    void shareImage(const platform::DisplayObject&, int w, int h, const std::string& t,
                    const std::string& m) override {
        calls.push_back("share " + std::to_string(w) + "x" + std::to_string(h) + " " + t + " " + m);
    }
    void logCompletedTutorial(const std::string&, const std::string&, bool) override {}
    void logAchievedLevel(const std::string&) override {}
};
} // namespace

// Runs the same init and share three times: with no network, with one that supports nothing, and
// with one that supports both. Only the last may leave calls behind.
TEST(ShareFacade, UsesOnlyWhatTheSocialExtensionSupports) {
    using namespace zentho::facades;
    auto quad = std::make_shared<platform::Quad>(10, 10);
    NativeExtensions::reset();
    ShareFacade::get_instance().init(); // desktop: no extension
    ShareFacade::get_instance().shareScreenshot(*quad, "t", "m");

    auto social = std::make_shared<SharingSocial>();
    NativeExtensions::setSocialNetwork(social);
    ShareFacade::get_instance().init();
    ShareFacade::get_instance().shareScreenshot(*quad, "t", "m");
    EXPECT_TRUE(social->calls.empty());
    social->login = social->images = true;
    // Login happens in init, so it has to run again after the switch was turned on.
    ShareFacade::get_instance().init();
    ShareFacade::get_instance().shareScreenshot(*quad, "t", "m");
    // The size 800x480 is chosen by ShareFacade; the shared quad is only 10x10.
    EXPECT_EQ(social->calls,
              (std::vector<std::string>{std::string("login ") + ShareFacade::SOCIAL_APPLICATION_ID + "|",
                                        "share 800x480 t m"}));
    NativeExtensions::reset();
    ShareFacade::reset();
}

TEST(ShareFacade, LogsInWithTheDeploymentsApplicationIdWhenItIsSixteenDigits) {
    using namespace zentho::facades;
    struct Case {
        const char* setting;
        std::string used;
        bool traced;
    };
    // The application id comes from an environment variable. Sixteen digits are used as they are,
    // and an empty setting falls back to the built-in id without a word. Five digits, or sixteen
    // characters ending in x, fall back too but leave a trace that names the variable.
    const Case cases[] = {
        {"1234567890123456", "1234567890123456", false},
        {"", ShareFacade::SOCIAL_APPLICATION_ID, false},
        {"12345", ShareFacade::SOCIAL_APPLICATION_ID, true},
        {"123456789012345x", ShareFacade::SOCIAL_APPLICATION_ID, true},
    };
    for (const auto& c : cases) {
        // The last argument makes setenv replace the value of the previous case. It has to be set
        // before init reads it.
        setenv("TARNOVEL_SOCIAL_APP_ID", c.setting, 1);
        auto social = std::make_shared<SharingSocial>();
        social->login = true;
        NativeExtensions::setSocialNetwork(social);
        platform::TraceCapture traces;
        ShareFacade::get_instance().init();
        EXPECT_EQ(social->calls, (std::vector<std::string>{"login " + c.used + "|"})) << c.setting;
        EXPECT_EQ(traces.contains("TARNOVEL_SOCIAL_APP_ID"), c.traced) << c.setting;
        // The next case must start from a new facade, not one that has already logged in.
        ShareFacade::reset();
    }
    // The environment belongs to the whole process, so the variable is removed for later tests.
    unsetenv("TARNOVEL_SOCIAL_APP_ID");
    NativeExtensions::reset();
}
