#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/backend_time.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// 0 means no holiday.
enum class HolidayType : std::int32_t { None = 0, Summer = 1 };
// The state name of a holiday's looks; empty for none.
std::string_view stateName(HolidayType type);

// One holiday of the game: its story days, gifts, dates, names and the key of its widget templates.
class HolidayEventInfo {
public:
    static constexpr std::int64_t DEFAULT_DURATION = 345'600'000;
    static constexpr std::int64_t UNLIM_LIVES_DEFAULT = 1'800'000;

    virtual ~HolidayEventInfo() = default;
    virtual HolidayType getType() const = 0;
    virtual std::int32_t getId() const { return static_cast<std::int32_t>(getType()); }
    virtual std::vector<std::int32_t> getDayIds() const = 0;
    virtual std::vector<BonusGift> getGifts() const;
    virtual BackendTime getStart() const = 0;
    virtual std::string getHolidayName() const = 0;
    virtual std::string getCurrencyName() const = 0;
    virtual std::string getGlobalStorageId() const = 0;

    std::int64_t getDuration() const { return DEFAULT_DURATION; }
    BackendTime getEnd() const { return getStart() + DEFAULT_DURATION; }
    // Game time is valid and now lies in [start, end).
    bool isActive() const;
};

using HolidayEventInfoPtr = std::shared_ptr<const HolidayEventInfo>;

// The summer holiday, which started on 24 July 1990.
class SummerInfo : public HolidayEventInfo {
public:
    HolidayType getType() const override { return HolidayType::Summer; }
    std::vector<std::int32_t> getDayIds() const override { return {1}; }
    BackendTime getStart() const override;
    std::string getHolidayName() const override;
    std::string getCurrencyName() const override;
    std::string getGlobalStorageId() const override { return "Summer"; }
};

// Development: another holiday's description with a start of its own.
class TestHolidayEventInfo : public HolidayEventInfo {
public:
    TestHolidayEventInfo(HolidayEventInfoPtr info, BackendTime startDate, bool shouldIncrementId = false)
        : info_(std::move(info)), startDate_(startDate), shouldIncrementId_(shouldIncrementId) {}

    HolidayType getType() const override { return info_->getType(); }
    std::int32_t getId() const override { return shouldIncrementId_ ? 1 : 0; }
    std::vector<std::int32_t> getDayIds() const override { return info_->getDayIds(); }
    std::vector<BonusGift> getGifts() const override { return info_->getGifts(); }
    BackendTime getStart() const override { return startDate_; }
    std::string getHolidayName() const override { return info_->getHolidayName(); }
    std::string getCurrencyName() const override { return info_->getCurrencyName(); }
    std::string getGlobalStorageId() const override { return info_->getGlobalStorageId(); }

private:
    HolidayEventInfoPtr info_;
    BackendTime startDate_;
    bool shouldIncrementId_;
};

// Development: the summer holiday from the given start, on story day 1.
class TestSummerInfo : public TestHolidayEventInfo {
public:
    explicit TestSummerInfo(BackendTime startDate) : TestHolidayEventInfo(std::make_shared<SummerInfo>(), startDate) {}
};

}  // namespace bw
