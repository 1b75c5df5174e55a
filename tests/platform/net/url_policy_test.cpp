/*
 * Checks which URLs the policy refuses, by running a table of addresses through refusedUrlReason.
 * A URL counts as allowed when no reason comes back.
 */
#include "platform/net/url_policy.h"

#include <gtest/gtest.h>

namespace bw::net {
namespace {

TEST(UrlPolicyTest, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example.com/api", true},
        {"HTTPS://Game.Example.com", true},
        {"http://127.0.0.1:30003", true},
        {"http://127.8.9.10/api/", true},
        {"http://localhost:8080", true},
        {"http://[::1]:9000/x", true},
        {"http://user@127.0.0.1/", true},
        {"http://10.0.0.1:30003", false},
        {"http://192.168.1.20/api", false},
        {"http://game.example.com", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://128.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!refusedUrlReason(c.url).has_value(), c.allowed) << c.url;
}

}  // namespace
}  // namespace bw::net
