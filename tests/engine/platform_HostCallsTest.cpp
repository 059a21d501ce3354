/*
 * Exercises eng::HostCalls, a registry that finds a handler by role, method name and signature
 * together. A call that matches runs the handler with its arguments, returns true and is added to
 * the log; one that does not match returns false and leaves no trace. The handlers here capture
 * local variables by reference, so each test can see what ran and with which arguments.
 */
#include <gtest/gtest.h>

#include "platform/HostCalls.h"

namespace {

// A JNI signature: one String argument, no return value. "()V" takes no arguments.
const char* kStringVoid = "(Ljava/lang/String;)V";

TEST(HostCalls, MissingMethodIsSkippedAndNotLogged) {
    eng::HostCalls host;
    int runs = 0;
    host.registerMethod("GoogleAnalytics", "trackEvent", kStringVoid,
                        [&](const std::vector<std::string>&) { ++runs; });

    // Every part of the key matters: role, name and signature.
    EXPECT_FALSE(host.call("demoClass", "trackEvent", kStringVoid, {"x"}));
    // Each refused call differs from the registered key in a single part, so a lookup that ignored
    // that part would run the handler and raise runs.
    EXPECT_FALSE(host.call("GoogleAnalytics", "trackView", kStringVoid, {"x"}));
    EXPECT_FALSE(host.call("GoogleAnalytics", "trackEvent", "()V"));
    EXPECT_FALSE(host.has("GoogleAnalytics", "trackEvent", "()V"));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(host.log().empty());

    host.unregisterAll();
    EXPECT_FALSE(host.has("GoogleAnalytics", "trackEvent", kStringVoid));
    EXPECT_FALSE(host.call("GoogleAnalytics", "trackEvent", kStringVoid, {"x"}));
    EXPECT_TRUE(host.log().empty());
}

TEST(HostCalls, RegisteredMethodGetsItsArgsAndCallsAreLoggedInOrder) {
    eng::HostCalls host;
    // Both handlers append here, so the order of the entries is the order in which they ran.
    std::vector<std::vector<std::string>> seen;
    host.registerMethod("demoClass", "openUrl", kStringVoid,
                        [&](const std::vector<std::string>& a) { seen.push_back(a); });
    host.registerMethod("demoClass", "showAds", "()V",
                        [&](const std::vector<std::string>& a) { seen.push_back(a); });
    ASSERT_TRUE(host.has("demoClass", "openUrl", kStringVoid));

    // The space and the empty second argument must arrive unchanged; dropping empty arguments
    // would shorten the list.
    EXPECT_TRUE(host.call("demoClass", "openUrl", kStringVoid, {"https://example.org/a b", ""}));
    // A refused call between two good ones, so the log must hold two entries and not three.
    EXPECT_FALSE(host.call("demoClass", "missing", "()V"));
    EXPECT_TRUE(host.call("demoClass", "showAds", "()V"));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"https://example.org/a b", ""}));
    EXPECT_TRUE(seen[1].empty());

    ASSERT_EQ(host.log().size(), 2u);
    EXPECT_EQ(host.log()[0].role, "demoClass");
    EXPECT_EQ(host.log()[0].method, "openUrl");
    EXPECT_EQ(host.log()[0].signature, kStringVoid);
    EXPECT_EQ(host.log()[0].args, seen[0]);
    EXPECT_EQ(host.log()[1].method, "showAds");
    host.clearLog();
    EXPECT_TRUE(host.log().empty());
}

TEST(HostCalls, ReRegisteringReplacesAndHandlersMayChangeTheRegistry) {
    eng::HostCalls host;
    std::string got;
    host.registerMethod("demoClass", "share", kStringVoid,
                        [&](const std::vector<std::string>&) { got = "old"; });
    host.registerMethod("demoClass", "share", kStringVoid, [&](const std::vector<std::string>& a) {
        // The argument is read before the registry is emptied, and at() throws if the call brought
        // none.
        got = a.at(0);
        host.unregisterAll();  // the running handler must survive its own removal
    });
    EXPECT_TRUE(host.call("demoClass", "share", kStringVoid, {"new"}));
    EXPECT_EQ(got, "new");
    EXPECT_FALSE(host.has("demoClass", "share", kStringVoid));
    // The call is logged even though its handler was removed while it ran.
    EXPECT_EQ(host.log().size(), 1u);
}

// A game left running keeps only the latest calls: the log stops growing, the newest are there.
TEST(HostCalls, TheLogKeepsTheLatestCallsOnly) {
    eng::HostCalls host;
    host.registerMethod("GoogleAnalytics", "sendScreen", kStringVoid, [](const std::vector<std::string>&) {});
    const int calls = 3 * int(eng::HostCalls::kMaxLoggedCalls);
    // Each call carries its own index, so the arguments show which calls are still in the log.
    for (int i = 0; i < calls; ++i) host.call("GoogleAnalytics", "sendScreen", kStringVoid, {std::to_string(i)});
    EXPECT_LE(host.log().size(), eng::HostCalls::kMaxLoggedCalls);
    EXPECT_GE(host.log().size(), eng::HostCalls::kMaxLoggedCalls / 2);
    EXPECT_EQ(host.log().back().args, std::vector<std::string>{std::to_string(calls - 1)});
    // Together with the check on the newest entry, this shows that the oldest were dropped: if 60
    // of 300 calls were kept, the first would be 240 and the last 299.
    EXPECT_EQ(host.log().front().args, std::vector<std::string>{std::to_string(calls - int(host.log().size()))});
}

}  // namespace
