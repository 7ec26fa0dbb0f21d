/*
 * Gives the consent flow its two JSON configurations: the steps to run with the countries they
 * concern, and the window's texts by language. The country lookup can fail to match, whereas the
 * language lookup falls back to the first entry and so depends on Validate having refused an empty
 * map.
 */
#pragma once

#include "engine/assets/Assets.h"

namespace sawline {

// The two tracking steps ask a question that only some phones have.
enum class ConsentStepType { GdprStep, CmpStep, AttStep, PrewarmedAttStep };
BOOST_DESCRIBE_ENUM(ConsentStepType, GdprStep, CmpStep, AttStep, PrewarmedAttStep)

struct UserConsentSettings {
    static constexpr auto file = "config/targeting/UserConsentSettings.json";

    std::string companyName;
    std::string logo; // an icon
    std::vector<std::string> supportedCountryCodes;
    std::vector<ConsentStepType> steps;

    bool Supports(const std::string& countryCode) const
    {
        // The match is exact, case included: a list with "DE" does not support "de". An empty list
        // supports no country.
        return std::ranges::count(supportedCountryCodes, countryCode) > 0;
    }
};
BOOST_DESCRIBE_STRUCT(UserConsentSettings, (), (companyName, logo, supportedCountryCodes, steps))

struct ConsentTexts {
    std::string header;
    std::string description;
    std::string terms;
    std::string privacy;
    std::string accept;
};
BOOST_DESCRIBE_STRUCT(ConsentTexts, (), (header, description, terms, privacy, accept))

struct UserConsentLocalization {
    static constexpr auto file = "config/targeting/UserConsentLocalization.json";

    // The order matters, since the first entry serves as the fallback.
    OrderedMap<std::string, ConsentTexts> languages;

    // Those of the first language when there are none for this one.
    const ConsentTexts& TextsIn(std::string_view languageCode) const
    {
        // The returned reference points into the map, so it must not outlive this object.
        const ConsentTexts* texts = languages.Find(languageCode);
        return texts ? *texts : languages.begin()->second;
    }

    void Validate() const { Require(!languages.empty(), "languages", "must not be empty"); }
};
BOOST_DESCRIBE_STRUCT(UserConsentLocalization, (), (languages))

} // namespace sawline
