/*
 * Checks the client's sealing in both directions against the openssl command and the LZ4 library,
 * so the format is pinned by tools other than the client's own code. A sealed text is a
 * sixteen-character vector followed by Base64 of the AES-128-CBC ciphertext; the plaintext inside
 * is a length, a '#' and Base64 of an LZ4 block. The last test passes server replies to the helper
 * and compares its verdict, the members it hands back and the error it logs.
 */
#include <fstream>

#include <lz4.h>

#include "engine/values/encoding.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/wire/zan_gm_security.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::gm_client {
namespace {

using WireTest = support::EngineTest;

constexpr const char* kKey = "0123456789abcdef";
// The repeated name gives LZ4 something to compress. In UTF-8 each É takes two bytes, so the
// length is 58 bytes, more than the count of characters.
constexpr const char* kText = R"({"name":"JOSÉ JOSÉ JOSÉ JOSÉ JOSÉ JOSÉ JOSÉ JOSÉ"})";

/// Runs the openssl command, whose side of the cipher is Base64 on one line.
std::string Openssl(std::string_view direction, std::string_view iv, std::string_view input) {
    const support::TemporaryDirectory folder;
    // The temporary stream closes at the semicolon, so the input is on disk before the command
    // starts. The newline is added for decrypting alone, since in encrypting it would become part
    // of the plaintext.
    std::ofstream(folder.Path() / "in") << input << (direction == "-d" ? "\n" : "");
    // Two digits for each byte, the form -K and -iv take: "01" becomes "3031".
    const auto hex = [](std::string_view bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
    const std::string command = fmt::format("openssl enc -aes-128-cbc {0} -a -A -K {1} -iv {2} -in {3}/in -out {3}/out",
                                            direction, hex(kKey), hex(iv), folder.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream output(folder.Path() / "out");
    return {std::istreambuf_iterator<char>(output), {}};
}

TEST_F(WireTest, WhatTheClientSealsOpensWithOpensslAndLz4) {
    const std::string sealed = ZanGmSecurity::Encrypt(kText, kKey);
    // The same text under the same key must start with a new vector each time.
    EXPECT_NE(sealed.substr(0, 16), ZanGmSecurity::Encrypt(kText, kKey).substr(0, 16));

    const std::string inner = Openssl("-d", sealed.substr(0, 16), sealed.substr(16));
    const std::string block = engine::DecodeBase64(inner.substr(inner.find('#') + 1)).value();
    // std::stoi stops at the '#', so "58#..." gives 58, and the comparison below fails unless that
    // is the exact byte length.
    std::string text(std::stoi(inner), '\0');
    LZ4_decompress_safe(block.data(), text.data(), static_cast<int>(block.size()), static_cast<int>(text.size()));
    EXPECT_EQ(text, kText);
}

TEST_F(WireTest, WhatOpensslAndLz4SealOpensInTheClient) {
    const std::string iv = "AbCdEfGh+/012345";
    const auto seal = [&](const std::string& inner) { return iv + Openssl("-e", iv, inner); };
    const int length = static_cast<int>(std::strlen(kText));
    // 256 bytes exceed LZ4's worst case for 58 bytes of input (74), so the compression cannot run
    // out of room.
    std::string block(256, '\0');
    block.resize(LZ4_compress_default(kText, block.data(), length, 256));
    const std::string sealed = seal(fmt::format("{}#{}", length, engine::EncodeBase64(block)));
    EXPECT_EQ(ZanGmSecurity::Decrypt(sealed, kKey), kText);

    EXPECT_THROW(ZanGmSecurity::Decrypt("too short", kKey), std::out_of_range);
    EXPECT_THROW(ZanGmSecurity::Decrypt(sealed, "fedcba9876543210"), std::invalid_argument);
    // Vector without ciphertext, broken Base64, no '#', and a length that is no number. The last
    // two are sealed correctly, so decryption succeeds and the inner format has to be refused.
    for (const std::string& damaged : {iv, iv + "not Base64!", seal("12"), seal("twelve#AAAA")}) {
        EXPECT_THROW(ZanGmSecurity::Decrypt(damaged, kKey), std::invalid_argument) << damaged;
    }
}

TEST_F(WireTest, AReplyPassesOnlyWithReturnCodeZero) {
    struct Case {
        const char* reply;
        bool passes;
        bool hasMembers;
        std::string logged;
    };
    // A zero passes as number or string, while "ok" fails although it is logged with the number 0.
    // A null code fails without a log line, and a missing one is logged as -1.
    for (const Case& c : std::vector<Case>{
             {R"({"ServerReturnCode":0})", true, true},
             {R"({"ServerReturnCode":"0"})", true, true},
             {R"({"ServerReturnCode":2})", false, true, R"(2 result["ServerReturnCode"] = 2)"},
             {R"({"ServerReturnCode":"ok"})", false, true, R"(0 result["ServerReturnCode"] = ok)"},
             {R"({"ServerReturnCode":null})", false, false},
             {"{}", false, true, "-1"},
             {"[0]", false, false, "-1"},
         }) {
        SCOPED_TRACE(c.reply);
        // Held by reference, so the size read after the call includes what the call logged.
        const std::vector<std::string>& errors = Logged(engine::LogChannel::Error);
        const std::size_t earlier = errors.size();
        const ServerResult result = ZanGmHelper::TryGetServerResult(c.reply);
        EXPECT_EQ(result.succeeded, c.passes);
        EXPECT_EQ(!result.members.IsNull(), c.hasMembers);
        // Counted before the text is compared, so that a line left by an earlier case cannot pass
        // for this one's.
        ASSERT_EQ(errors.size() - earlier, c.logged.empty() ? 0 : 1);
        if (!c.logged.empty()) {
            EXPECT_EQ(errors.back(), "[ZanGmHelper] : Server Error! ServerReturnCode: " + c.logged);
        }
    }
}

} // namespace
} // namespace quendrix::gm_client
