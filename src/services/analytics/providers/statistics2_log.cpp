/*
 * Renders analytics calls as text and passes them to the engine log through write. valueText and
 * parametersText turn values and lists into readable form, and the three real-money calls share
 * logPayment. No state is kept between calls. Some reports span two lines, and their methods
 * insert the prefix for the second line themselves.
 */
#include "services/analytics/providers/statistics2_log.h"

#include "platform/engine/log.h"

namespace bw {

namespace {

// A plain character pointer, so one side of a + next to it has to be a std::string already.
constexpr const char* kPrefix = "[Statistics2] ";

// Puts the prefix at the start of the text only. A caller whose text contains a line break adds
// kPrefix after the break, or the second line would lack it.
void write(const std::string& text) {
    engine::Log::log(kPrefix + text);
}

}  // namespace

std::string Statistics2_Log::valueText(const StatisticsParameters::Value& value) {
    switch (value.type) {
        case StatisticsParameters::Type::String:
            return "(string)" + value.stringValue;
        case StatisticsParameters::Type::Integer:
            return "(int)" + std::to_string(value.intValue);
        // Also covers types added later, so an unsupported value shows up in the log instead of
        // being left out.
        default:
            return "(unknown)?????";
    }
}

std::string Statistics2_Log::parametersText(const StatisticsParametersPtr& parameters) {
    // A null list gives this marker, whereas a list without pairs gives an empty text, which keeps
    // the two cases apart in the log.
    if (!parameters) return "NO-PARAMETERS";
    std::string text;
    for (const StatisticsParameters::Pair& pair : parameters->pairs())
        text += pair.Key + "=" + valueText(pair.value) + "   ";
    return text;
}

void Statistics2_Log::setUserData(const std::shared_ptr<StatisticsUserData>& data) {
    // Without data no line is written.
    if (!data) return;
    write("setUserData " + data->playerId + " lev=" + std::to_string(data->level) +
          " launch=" + std::to_string(data->launch));
}

void Statistics2_Log::logLevelUp(std::int32_t newLevel) {
    write("logLevelUp " + std::to_string(newLevel));
}

// Writes two lines: the operation with product, price and category, then the additional arguments.
// A missing price appears as "no price", so an incomplete payment can be logged under any of the
// three operations.
void Statistics2_Log::logPayment(const char* operation, const RealMoneyPayment& payment) {
    write(std::string(operation) + " " + payment.productId + " " +
          (payment.price ? payment.price->text() : "no price") + " category=" + payment.category.value_or("") + "\n" +
          kPrefix + parametersText(payment.additionalArguments));
}

void Statistics2_Log::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    logPayment("logRealMoneyPaymentCancel", payment);
}

void Statistics2_Log::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    logPayment("logRealMoneyPaymentInitiated", payment);
}

void Statistics2_Log::logRealMoneyPayment(const RealMoneyPayment& payment) {
    logPayment("logRealMoneyPayment", payment);
}

void Statistics2_Log::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    write("logInnerMoneyPayment " + payment.productId + " " + std::to_string(payment.priceAmount) +
          " currency=" + payment.priceCurrencyId + " category=" + payment.category + "\n" + kPrefix +
          parametersText(payment.additionalArguments));
}

void Statistics2_Log::logFlowPoint(const std::string& category, const std::string& name) {
    write("logFlowPoint " + category + " " + name);
}

void Statistics2_Log::logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    write("logLevelWin " + std::to_string(level) + "\t" + parametersText(additionalArguments));
}

void Statistics2_Log::logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    write("logLevelLose " + std::to_string(level) + "\t" + parametersText(additionalArguments));
}

void Statistics2_Log::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                          std::int64_t stepDurationMiliseconds) {
    // The explicit std::string is needed here, because a literal and a character pointer cannot be
    // added. The duration is printed in full, without narrowing.
    write("logFirstSessionStep \n" + std::string(kPrefix) + "Step Id: " + std::to_string(stepId) +
          " \tStep Name: " + stepName + " \tStep Duration: " + std::to_string(stepDurationMiliseconds) + "ms");
}

void Statistics2_Log::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    // An absent name still produces a line, so the call remains visible together with its
    // parameters.
    write("logEvent " + name.value_or("") + "\t" + parametersText(parameters));
}

void Statistics2_Log::logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                            const std::string& lastEventTitle) {
    // Two names only: a reason other than Completed is printed as "Skipped".
    const char* reasonName = reason == FirstSessionFinishReason::Completed ? "Completed" : "Skipped";
    write(std::string("logFirstSessionFinish ") + reasonName + "\n" + kPrefix +
          "Step Id: " + std::to_string(lastEventId) + " \tStep Name: " + lastEventTitle);
}

void Statistics2_Log::logServiceEvent(const std::string& type) {
    write("logServiceEvent " + type);
}

void Statistics2_Log::logAhaMoment() {
    write("logAhaMoment");
}

void Statistics2_Log::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    // The key is printed as the caller gave it, without the conversion that the Firebase provider
    // applies.
    write("setCustomValue " + key + "\t" + valueText(value));
}

}  // namespace bw
