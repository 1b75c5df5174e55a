/*
 * Builds the surroundings for tests of social log-in: recorded screens, held credentials, clients
 * of one device each, and a game server that checks social tokens. SocialFixture wires its own
 * members into the global route services, so the routes under test call straight into objects that
 * the test can read and answer. A test that needs the server calls connect() first;
 * linkOnAnotherDevice() and facebookCredentials() depend on what it installs. Asynchronous work is
 * driven by waitFor() and run(), which step the engine while answers arrive from other threads.
 */
#pragma once

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "platform/devices/social/sign_in_service_stand_in.h"
#include "platform/devices/social/social_network_stand_in.h"
#include "platform/devices/social/social_token_issuer.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/api/device_token.h"
#include "session/api/api_v2.h"
#include "session/social/apple_log_in.h"
#include "session/social/fb_login_manager.h"
#include "session/social/social.h"
#include "session/social/social_route_services.h"
#include "support/engine_fixture.h"
#include "support/server/game_server_harness.h"
#include "support/server/server_fixture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bw::test {

// The log-in's held social credentials.
class HeldSocialCredentials : public ISocialCredentials {
public:
    std::optional<SocialAuthData> facebookData() const override { return facebook; }
    void makeSocialLoggenIn(const SocialAuthData& data) override { facebook = data; }
    // Clears Facebook alone; the Apple credentials are removed by passing an empty optional to
    // setAppleLogInData().
    void makeSocialLoggedOut() override { facebook.reset(); }
    std::optional<SocialAuthData> appleLogInData() const override { return apple; }
    void setAppleLogInData(std::optional<SocialAuthData> data) override { apple = std::move(data); }

    std::optional<SocialAuthData> facebook;
    std::optional<SocialAuthData> apple;
};

// The screens as the routes see them: every opening is recorded and the test answers it.
class RecordedScreens : public ISocialRouteScreens {
public:
    // Holds both possible answers of an opened screen. Nothing is called by itself, so the route
    // waits until the test picks one.
    struct Choice {
        GenericCallback<LogInProvider> onPicked;
        CallbackVoid onClosed;
    };
    struct Conflict {
        MergeProfileResult result;
        GenericCallback<MergeProfileDiff> onLoad;
        CallbackVoid onClosed;
    };
    struct NetworkError {
        CallbackVoid onRetry;
        CallbackVoid onClosed;
    };

    // Showing and hiding are counted apart, so a test can tell an overlay left open from one that
    // never appeared.
    void showLoadingOverlay() override { ++overlayShown; }
    void hideLoadingOverlay() override { ++overlayHidden; }
    void openProviderChoice(GenericCallback<LogInProvider> onPicked, CallbackVoid onClosed) override {
        choices.push_back({std::move(onPicked), std::move(onClosed)});
    }
    void openMergeProfiles(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad,
                           CallbackVoid onClosed) override {
        // The result arrives by reference and is copied into the record, so it can still be read
        // after the call has returned.
        conflicts.push_back({result, std::move(onLoad), std::move(onClosed)});
    }
    void openNetworkErrorWithRetry(CallbackVoid onRetry, CallbackVoid onClosed) override {
        networkErrors.push_back({std::move(onRetry), std::move(onClosed)});
    }
    void reloadGame() override { ++reloads; }

    // Counts the screens that wait for an answer; overlays and reloads are left out.
    std::size_t opened() const { return choices.size() + conflicts.size() + networkErrors.size(); }

    int overlayShown = 0;
    int overlayHidden = 0;
    int reloads = 0;
    std::vector<Choice> choices;
    std::vector<Conflict> conflicts;
    std::vector<NetworkError> networkErrors;
};

// A game-server client of one device: holders, queue, HTTP client and endpoints, resuming on the engine.
struct DeviceClient {
    // The parameter hides the member of the same name and is empty once moved, so later code must
    // use the member. The endpoints take the queue's parts and the HTTP client, which is why api
    // is declared last: it is built after them and destroyed before them.
    DeviceClient(const std::string& baseUrl, std::string deviceId)
        : deviceId(std::move(deviceId)),
          http(net::SteadyClock::system()),
          api(queue.api, queue.localApi, queue.pending, queue.serverTime, http) {
        engine::Settings::set("server.url", baseUrl);
        api.init();
        // The hook captures this, so a client must not be moved or copied; newClient() therefore
        // hands it out behind a pointer.
        api.hooks.getAuthData = [this](const std::optional<SocialAuthData>& social) {
            auto information = deviceCredentials();
            // The social credentials go in front of the device's, giving for example facebook,
            // device. Without social ones the list holds the device alone.
            if (social) information.providers.insert(information.providers.begin(), *social);
            return information;
        };
    }

    AuthenticationInformation deviceCredentials() const {
        SocialAuthData device;
        device.providerId = std::string(SocialAuthData::ID_DEVICE);
        device.userId = deviceId;
        // The token is derived from the id and the salt setting, so the client and the server have
        // to work with the same salt.
        device.token = deviceToken(deviceId, engine::Settings::get("device.salt").value_or(""));
        return api.createAuthenticationInformation({device});
    }

    std::string deviceId;
    test::QueueFixture queue;
    net::HttpClient http;
    ApiV2 api;
};

// A fresh engine, in-memory preferences and enciphered store, fresh stand-ins of the social network and the
// sign-in service, and the route services over test doubles.
class SocialFixture : public EngineFixture {
protected:
    SocialFixture() {
        engine::Preferences::setCurrent(nullptr);
        engine::Settings::set("store.nameSuffix", "Nmsfx");
        engine::Settings::set("store.passSuffix", "Pssf");
        KeyValue::setPrefix("bellwick");
        SecuredKeyValue::init("device-1");
        devices::SocialNetworkStandIn::reset();
        devices::SignInServiceStandIn::reset();
        SocialAuthenticate::setInstance(nullptr);
        FBLoginManager::relogin();
        // These pointers lead to members of the fixture and stay valid only as long as it lives.
        services.apple = &apple;
        services.credentials = &credentials;
        services.screens = &screens;
        services.logSocialLogIn = [this] { ++socialLogIns; };
        // Reads the field at the time of the call, so a test can change doneMainTasks after the
        // set-up.
        services.doneMainTasks = [this] { return doneMainTasks; };
    }
    ~SocialFixture() override {
        TearDown();
        devices::SocialTokenIssuer::install(nullptr);
        // Empties the global services while the members they point to still exist; those are
        // destroyed right after this body.
        SocialRouteServices::current() = {};
        SocialAuthenticate::setInstance(nullptr);
    }

    // Steps frames with a little real time between them (HTTP answers come from other threads).
    bool waitFor(const std::function<bool()>& done) {
        // A limit of 20 seconds of real time turns a hang into a failure. The steady clock is not
        // affected by changes of the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a condition that came true in the very last step still counts as
        // success.
        return done();
    }
    template <typename T>
    T run(const async::Task<T>& task) {
        // Throws because an ASSERT cannot be used in a function that returns a value; the
        // exception fails the test at once.
        if (!waitFor([&] { return task.isCompleted(); })) throw std::runtime_error("task did not complete");
        return task.result();
    }

    // A client of the device, its queue ready.
    std::unique_ptr<DeviceClient> newClient(const std::string& baseUrl, std::string_view deviceId = test::kDeviceId) {
        auto made = std::make_unique<DeviceClient>(baseUrl, std::string(deviceId));
        // The queue has to be ready before the client makes requests, so callers always receive a
        // prepared one.
        run(made->queue.pending.prepareForUse());
        return made;
    }

    // The game server, its identity service installed for the stand-ins, and this device's client, logged in.
    void connect() {
        // The server comes first, since both the token issuer and the client need its address.
        server = std::make_unique<test::ServerHarness>();
        devices::SocialTokenIssuer::install(std::make_unique<devices::SocialTokenIssuer>(server->baseUrl()));
        client = newClient(server->baseUrl());
        ASSERT_EQ(run(client->api.authenticate(client->deviceCredentials())), ApiAuthenticateResult::Success);
        // Set only after the log-in succeeded, so the routes never get a client that failed to log
        // in.
        services.api = &client->api;
    }

    // Another device whose player already holds the social account (so a merge has two profiles to choose).
    void linkOnAnotherDevice(const SocialAuthData& social) {
        // A different device id gives a different player. This client is gone when the function
        // returns, but the link stays on the server.
        const auto other = newClient(server->baseUrl(), "mb-87654321-1700000000000");
        ASSERT_EQ(run(other->api.authenticate(other->deviceCredentials())), ApiAuthenticateResult::Success);
        const auto linked = run(other->api.softMergeProfile(social));
        // Checks that there was an answer before reading it. A merge flag that is not set would
        // mean the account was not linked, and the later conflict could not arise.
        ASSERT_TRUE(linked && linked->merge);
    }

    // The stand-in network's account of the user.
    static devices::SocialAccount account(std::string user) { return {user, "password of " + user}; }
    // The stand-in network's credentials of the user, as the game server's identity service issues them.
    SocialAuthData facebookCredentials(std::string user) {
        SocialAuthData data;
        data.providerId = std::string(SocialAuthData::ID_FACEBOOK);
        // Copied and not moved, because the name is needed again below to build the account that
        // the token is issued for.
        data.userId = user;
        data.token =
            run(devices::SocialTokenIssuer::current()->tokenFor(devices::SocialTokenKind::Facebook, account(user)));
        return data;
    }

    void installFacebook() {
        FacebookSocial network{FacebookParams{}};
        Social::init(network);
    }

    // A reference to the global object, so a change made through it is seen by the routes at once.
    SocialRouteServices& services = SocialRouteServices::current();
    AppleLogIn apple;
    HeldSocialCredentials credentials;
    RecordedScreens screens;
    int socialLogIns = 0;
    int doneMainTasks = 0;
    std::unique_ptr<test::ServerHarness> server;
    // Declared after the server and so destroyed before it: the client never outlives the server
    // it talks to.
    std::unique_ptr<DeviceClient> client;
};

// Social log-in switched on for the test.
class SocialOnFixture : public SocialFixture {
protected:
    // Built after the base fixture and destroyed before it, so the switches cover the test body
    // but not the base fixture's own set-up.
    ScopedSocialSwitches switches{SocialSwitches{true, true}};
};

}  // namespace bw::test
