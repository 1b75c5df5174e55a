/*
 * Posts a share to the player's feed and reports whether the graph answered without an error. The
 * post's link comes from linkOf, which gives either the share's own url or a sharing page with the
 * content packed into its address.
 */
#include "social/network/facebook_share.h"

#include "core/json/json_object.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/bytes.h"
#include "services/native/percent_encoding.h"
#include "social/network/facebook_graph.h"

#include <map>
#include <utility>

namespace bw {

std::string FacebookShare::linkOf(const Share& shareInfo) {
    if (!BackendShareUrl) return shareInfo.url;
    JSONObject part;
    part.set("picture", shareInfo.image);
    part.set("name", shareInfo.title);
    part.set("description", shareInfo.description);
    // Base64 can contain "+", "/" and "=", which have meanings of their own in a URL, hence the
    // escaping. The text is appended directly, so BackendShareUrl must already end with any
    // separator it needs.
    return *BackendShareUrl + percentEncoded(crypto::base64Encode(crypto::asBytes(part.ToString())));
}

void FacebookShare::share(const Share& shareInfo, CallbackSuccess callback) {
    // Picture, name and description are sent as fields whichever link is chosen. The caption
    // travels only here, as linkOf does not pack it.
    const std::map<std::string, std::string> fields{{"link", linkOf(shareInfo)},
                                                    {"picture", shareInfo.image},
                                                    {"name", shareInfo.title},
                                                    {"caption", shareInfo.caption},
                                                    {"description", shareInfo.description}};
    facebook_graph::request(devices::SocialGraphMethod::Post, "/me/feed", fields,
                            [callback = std::move(callback)](const devices::SocialGraphAnswer& answer) {
                                if (callback) callback(answer.error.empty());
                            });
}

}  // namespace bw
