/*
 * Downloads pictures over real HTTP from a server on the loopback address and checks what
 * HttpWebImageSource makes of the answers. The fixture saves a small PNG, reads its bytes back and
 * hands them to the server, which answers on its own thread. Meanwhile the test thread steps
 * frames until the download task completes. The last test takes the same path through WebSprite
 * and its default source.
 */
#include "platform/ui/sprite.h"
#include "shell/views/http_web_image_source.h"
#include "shell/views/web_sprite.h"
#include "shell/widgets/shell_ui_test.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace bw::test {
namespace {

constexpr render::Rgba8 kRed{220, 30, 30, 255};
// The alpha of 128 shows whether transparency survives: a decoder that dropped it would give 255
// and fail the comparison.
constexpr render::Rgba8 kBlue{20, 40, 230, 128};

// A 6 x 3 picture, left half red, right half half-transparent blue, as PNG bytes.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string pngBytes(const std::filesystem::path& path) {
    render::Image image(6, 3, kRed);
    // Columns 3 to 5 turn blue, so the corners (0, 0) and (5, 2) have different colours and a
    // mirrored picture would be noticed.
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x) image.set(x, y, kBlue);
    EXPECT_TRUE(image.savePng(path));
    return fileBytes(path);
}

// Serves pictures on a free loopback port.
class PictureServer {
public:
    explicit PictureServer(std::string png) : png_(std::move(png)) {
        http_.Get("/avatar.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(png_, "image/png");
        });
        http_.Get("/notes.png", [](const httplib::Request&, httplib::Response& response) {
            // The transfer succeeds and the content type claims a PNG, so only decoding can fail
            // here.
            response.set_content("not a picture at all", "image/png");
        });
        http_.Get("/gone.png", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        port_ = http_.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so url() can name it. The wait that follows
        // ensures that requests, and the stop() in the destructor, meet a running server.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PictureServer() {
        // stop() has to come first, because join() waits until listen_after_bind() returns.
        // Destroying the thread object without joining it would end the program.
        http_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::size_t pngSize() const { return png_.size(); }

private:
    std::string png_;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

class HttpWebImageTest : public ShellUiTest {
protected:
    // The base class is constructed first, so the folder that shotPath() may point into already
    // exists when the PNG is saved.
    HttpWebImageTest() : server(pngBytes(shotPath("served.png"))) {}

    // Steps frames while the client's worker thread does the transfer.
    template <typename Done>
    bool stepWhileTransferring(Done done) {
        return stepUntil(
            [&] {
                // The sleep gives the transfer real time between polls; frames stepped without it
                // could run out before the server has answered.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            5000);
    }

    // A task that never completes gives nullopt just as a failed download does, so the tests that
    // expect a failure also look for its log line.
    std::optional<render::Image> download(HttpWebImageSource& source, const std::string& path) {
        auto task = source.download(server.url(path));
        if (!stepWhileTransferring([&] { return task.isCompleted(); })) return std::nullopt;
        return task.result();
    }

    PictureServer server;
    std::shared_ptr<net::HttpClient> http = std::make_shared<net::HttpClient>();
};

TEST_F(HttpWebImageTest, APngIsDownloadedAndDecodedWithItsAlpha) {
    HttpWebImageSource source(http);
    const std::optional<render::Image> image = download(source, "/avatar.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 6);
    EXPECT_EQ(image->height(), 3);
    EXPECT_EQ(image->at(0, 0), kRed);
    EXPECT_EQ(image->at(5, 2), kBlue);
}

struct FailureCase {
    const char* path;
    const char* logged;
};

class HttpWebImageFailureTest : public HttpWebImageTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpWebImageFailureTest, AFailedDownloadOrDecodeAnswersNoneWithALogLine) {
    HttpWebImageSource source(http);
    EXPECT_EQ(download(source, GetParam().path), std::nullopt);
    EXPECT_TRUE(logContains(server.url(GetParam().path), engine::LogLevel::Error));
    EXPECT_TRUE(logContains(GetParam().logged, engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Failures, HttpWebImageFailureTest,
                         ::testing::Values(FailureCase{"/gone.png", ": HttpError (HTTP/1.1 404)"},
                                           FailureCase{"/notes.png", " is not a picture: "}));

TEST_F(HttpWebImageTest, APictureOverTheCapIsNotRead) {
    // The cap is inclusive: a body of exactly pngSize() bytes passes, and a cap one byte lower
    // refuses the same body.
    HttpWebImageSource exact(http, server.pngSize());
    EXPECT_NE(download(exact, "/avatar.png"), std::nullopt);
    HttpWebImageSource tight(http, server.pngSize() - 1);
    EXPECT_EQ(download(tight, "/avatar.png"), std::nullopt);
    EXPECT_TRUE(logContains(fmt::format("DataProcessingError (body over {} bytes)", server.pngSize() - 1)));
}

TEST_F(HttpWebImageTest, AWebSpriteShowsTheDownloadedPictureThroughTheDefaultSource) {
    // A null source makes WebSprite fall back on its default one, which has to reach the loopback
    // server by itself.
    WebSprite::setImageSource(nullptr);
    engine::GameObject& object = child("avatar");
    auto* sprite = object.addComponent<WebSprite>();
    sprite->showSpriteAt = object.addComponent<ui::Sprite>();
    const std::string url = server.url("/avatar.png");
    sprite->setSpriteUrl(url);
    // The sprite takes the address as its name once the picture is shown, which marks the end of
    // the wait.
    ASSERT_TRUE(stepWhileTransferring([&] { return sprite->showSpriteAt->spriteName() == url; }));
    EXPECT_EQ(sprite->showSpriteAt->imageWidth(), 6);
}

}  // namespace
}  // namespace bw::test
