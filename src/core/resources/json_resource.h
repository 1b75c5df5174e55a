#pragma once

#include "core/callbacks/callback_types.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/async/scheduler.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "platform/engine/text_resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bw {

// Reads packaged JSON resources into records, at once or split over frames. Main thread only.
class JsonResource {
public:
    // Where a frame-stepped reader leaves its value; a reader that decodes a record fills the one already here.
    // The holder must outlive the routine that fills it.
    template <class T>
    struct Result {
        std::optional<T> value;
    };

    static constexpr std::int32_t kPercentsLoaded = 10;
    static constexpr std::int32_t kPercentsDone = 100;

    // Loads, parses and decodes at once into a new record; a missing resource throws std::runtime_error.
    template <JsonReadableRecord T>
    static T readResourceFromFile(std::string_view name) {
        T record;
        readResourceFromFile(name, record);
        return record;
    }
    // The same into baseObj, which is returned.
    template <JsonReadableRecord T>
    static T& readResourceFromFile(std::string_view name, T& baseObj) {
        return decodeJson(parseText(loadOrThrow(name)), baseObj);
    }

    // The frame-split read: the text is loaded in the background (10 percent), parsed, and the record is built
    // in the next frame (100 percent). A missing resource is logged and gives no value, with no percent
    // reported; `percents` must be given.
    template <JsonReadableRecord T>
    static async::Task<std::optional<T>> readResourceFromFileMultiThreaded(std::string name,
                                                                           CallbackPercents percents) {
        return readResourceFromFileAsync<T>(std::move(name), std::move(percents), true);
    }
    // With parceInSeparateThread false the record is built in the frame of the parse.
    template <JsonReadableRecord T>
    static async::Task<std::optional<T>> readResourceFromFileAsync(std::string name, CallbackPercents percents,
                                                                   bool parceInSeparateThread) {
        requirePercents(percents);
        std::optional<std::string> text = co_await engine::loadTextResourceAsync(name);
        if (!text) {
            logMissing(name);
            co_return std::nullopt;
        }
        percents(kPercentsLoaded);
        const JSONObject parsed = parseText(*std::exchange(text, std::nullopt));
        if (parceInSeparateThread) co_await async::nextFrame();
        T record = JSONObject::read<T>(parsed);
        percents(kPercentsDone);
        co_return record;
    }

    // Routine forms: load in the background (10 percent), then parse and decode into outResult in one step
    // (100 percent). A missing resource is logged and ends the routine.
    template <JsonReadableRecord T>
    static engine::Routine readResourceFromFileAsync(std::string name, CallbackPercents percents,
                                                     Result<T>& outResult) {
        requirePercents(percents);
        std::optional<std::string> text = co_await engine::loadTextResourceAsync(name);
        if (!text) {
            logMissing(name);
            co_return;
        }
        percents(kPercentsLoaded);
        co_await readJsonMainThread<T>(*std::exchange(text, std::nullopt), outResult);
        percents(kPercentsDone);
    }
    template <JsonReadableRecord T>
    static engine::Routine readResourceFromFileMultithreaded(std::string name, CallbackPercents percents,
                                                             Result<T>& outResult) {
        return readResourceFromFileAsync<T>(std::move(name), std::move(percents), outResult);
    }

    template <JsonReadableRecord T>
    static T decodeJson(const JSONObject& obj) {
        return JSONObject::read<T>(obj);
    }
    template <JsonReadableRecord T>
    static T& decodeJson(const JSONObject& obj, T& baseObj) {
        baseObj.fromJSON(obj);
        return baseObj;
    }
    // An already completed task holding the record (or the failure of its fromJSON).
    template <JsonReadableRecord T>
    static async::Task<T> decodeJsonAsync(JSONObject obj) {
        co_return JSONObject::read<T>(obj);
    }

    // Routines of a single step (all run on the main thread, whatever their names say).
    template <JsonReadableRecord T>
    static engine::Routine decodeJsonNewThread(JSONObject obj, Result<T>& outResult) {
        decodeInto(obj, outResult.value);
        co_return;
    }
    static engine::Routine parseJsonNewThread(std::string json, Result<JSONObject>& outResult);
    template <JsonReadableRecord T>
    static engine::Routine readJsonMainThread(std::string json, Result<T>& outResult) {
        decodeInto(parseText(std::exchange(json, {})), outResult.value);
        co_return;
    }
    template <JsonReadableRecord T>
    static engine::Routine readJsonNewThread(std::string json, Result<T>& outResult) {
        return readJsonMainThread<T>(std::move(json), outResult);
    }

    // Parses now; the record is built in the next frame.
    template <JsonReadableRecord T>
    static async::Task<T> readJsonNewThreadAsync(std::string json) {
        const JSONObject parsed = parseText(std::exchange(json, {}));
        co_await async::nextFrame();
        co_return JSONObject::read<T>(parsed);
    }

private:
    template <JsonReadableRecord T>
    static void decodeInto(const JSONObject& obj, std::optional<T>& slot) {
        if (slot) {
            decodeJson(obj, *slot);
        } else {
            slot = decodeJson<T>(obj);
        }
    }

    // Takes the text and frees it once parsed.
    static JSONObject parseText(std::string text);
    static std::string loadOrThrow(std::string_view name);
    static void logMissing(std::string_view name);
    static void requirePercents(const CallbackPercents& percents);
};

}  // namespace bw
