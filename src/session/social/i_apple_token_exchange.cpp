/*
 * Forwards the exchange to the game-server client and hands back its task without waiting on it.
 */
#include "session/social/i_apple_token_exchange.h"

#include "session/api/api_v2.h"

namespace bw {

async::Task<std::optional<SocialAuthData>> ApiAppleTokenExchange::exchangeAppleLogInTemporaryToken(
    SocialAuthData temporary) {
    return api_.exchangeAppleLogInTemporaryToken(std::move(temporary));
}

}  // namespace bw
