#include "gameserver/social_identity_service.h"

#include "gameserver/log_text.h"
#include "gameserver/social_tokens.h"

#include "core/json/json_object.h"
#include "core/json/json_type.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/keyed_digest.h"
#include "platform/crypto/secure_random.h"
#include "platform/devices/social/social_token_issuer.h"
#include "platform/engine/log.h"
#include "platform/json/parser.h"

#include <fmt/format.h>

#include <optional>

namespace bw::gameserver {

namespace {

std::string passwordKey(std::string_view password, std::string_view salt) {
    return crypto::base64Encode(crypto::pbkdf2Sha256(crypto::asBytes(password), crypto::asBytes(salt),
                                                     SocialIdentityService::kPasswordIterations));
}

// The field's text when it is a non-empty UTF-8 text within the size limit.
std::optional<std::string> field(const JSONObject& request, std::string_view key) {
    const auto value = request.get(key);
    const auto text = value && value->node() ? value->node()->asString() : std::nullopt;
    if (!text || text->empty() || text->size() > SocialIdentityService::kMaxFieldBytes || !isValidUtf8(*text))
        return std::nullopt;
    return std::string(*text);
}

HttpReply answer(int status, std::string_view member, std::string_view text) {
    JSONObject body;
    body.set(member, std::string(text));
    return {status, body.ToString()};
}

}  // namespace

SocialIdentityService::SocialIdentityService(const std::filesystem::path& databaseFile, std::string secret)
    : secret_(std::move(secret)), connection_(databaseFile) {
    connection_.execute(
        "CREATE TABLE IF NOT EXISTS stand_in_accounts (kind TEXT NOT NULL, user TEXT NOT NULL, salt TEXT NOT NULL,"
        " password_key TEXT NOT NULL, PRIMARY KEY (kind, user))");
}

HttpReply SocialIdentityService::logIn(std::string_view body) {
    const json::ParseResult parsed = json::parse(body);
    if (!parsed.ok() || !parsed.root || parsed.root->kind() != json::NodeKind::Object)
        return answer(400, "error", "malformed request");
    const JSONObject request(parsed.root);
    const auto kind = field(request, "kind");
    const auto user = field(request, "user");
    const auto password = field(request, "password");
    const bool knownKind =
        kind && (*kind == devices::SocialTokenKind::Facebook || *kind == devices::SocialTokenKind::AppleIdentity);
    if (!knownKind || !user || !password) return answer(400, "error", "malformed request");
    if (!checkPassword(*kind, *user, *password)) {
        engine::Log::warning(
            fmt::format("[GameServer] stand-in log-in of {} user {} refused: wrong password", *kind, printable(*user)));
        return answer(403, "error", "wrong password");
    }
    return answer(200, "token", socialTokenOf(secret_, *kind, *user));
}

bool SocialIdentityService::checkPassword(std::string_view kind, std::string_view user, std::string_view password) {
    const std::lock_guard lock(mutex_);
    {
        auto stored =
            connection_.prepare("SELECT salt, password_key FROM stand_in_accounts WHERE kind = ?1 AND user = ?2");
        stored.bind(1, kind).bind(2, user);
        if (stored.step())
            return crypto::equalInConstantTime(crypto::asBytes(passwordKey(password, stored.columnText(0))),
                                               crypto::asBytes(stored.columnText(1)));
    }
    const std::string salt = crypto::base64Encode(crypto::randomBytes(16));
    auto insert =
        connection_.prepare("INSERT INTO stand_in_accounts (kind, user, salt, password_key) VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, kind).bind(2, user).bind(3, salt).bind(4, passwordKey(password, salt));
    insert.step();
    engine::Log::log(fmt::format("[GameServer] stand-in account of {} user {} made", kind, printable(user)));
    return true;
}

}  // namespace bw::gameserver
