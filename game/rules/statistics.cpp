#include "game/rules/statistics.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Game {

namespace {

const char* const version_key = "Tarnavel Umbrane statistics";
// More games than anyone plays; a count beyond it is damage.
constexpr std::int64_t most = 1'000'000'000;

template <class Number>
std::optional<Number> number(const std::string& text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

std::optional<Statistics> damaged(std::string& problem, const std::string& why)
{
    problem = why;
    return std::nullopt;
}

}  // namespace

double Statistics::average() const { return games == 0 ? 0.0 : static_cast<double>(words) / games; }

int Statistics::current_streak(Date today) const
{
    if (!daily_last)
        return 0;
    const std::int64_t gap = day_number(today) - day_number(*daily_last);
    return gap == 0 || gap == 1 ? daily_streak : 0;
}

std::optional<Daily_result> Statistics::daily_of(Date date) const
{
    if (daily_latest && daily_latest->date == date)
        return daily_latest;
    return std::nullopt;
}

void add_game(Statistics& statistics, int score)
{
    ++statistics.games;
    statistics.words += score;
    statistics.best = std::max(statistics.best, score);
    statistics.last_score = score;
    ++statistics.scores[score];
}

void add_daily(Statistics& statistics, const Daily_result& run)
{
    const std::int64_t day = day_number(run.date);
    if (statistics.daily_last && day_number(*statistics.daily_last) == day)
        return;  // one run per date: another copy counted it already
    ++statistics.daily_played;
    statistics.daily_words += run.solved();
    // A date before the last one (the clock set back) counts, but the streak is the later dates'.
    if (statistics.daily_last && day < day_number(*statistics.daily_last))
        return;
    const bool next_date = statistics.daily_last && day == day_number(*statistics.daily_last) + 1;
    statistics.daily_streak = next_date ? statistics.daily_streak + 1 : 1;
    statistics.daily_longest = std::max(statistics.daily_longest, statistics.daily_streak);
    statistics.daily_last = run.date;
    statistics.daily_latest = run;
}

Statistics merged_statistics(const Statistics& base, const Statistics& mine, const Statistics& theirs)
{
    Statistics sum = theirs;
    // What this copy added since it read `base`; never less than nothing, whatever the files say.
    const auto added = [](auto now, auto before) { return std::max<decltype(now)>(now - before, 0); };
    const int games = added(mine.games, base.games);
    sum.games += games;
    sum.words += added(mine.words, base.words);
    sum.best = std::max(sum.best, mine.best);
    if (games > 0)
        sum.last_score = mine.last_score;
    for (const auto& [score, count] : mine.scores) {
        const auto before = base.scores.find(score);
        const int more = added(count, before == base.scores.end() ? 0 : before->second);
        if (more > 0)
            sum.scores[score] += more;
    }
    // The counts must add up as a read checks them: a `base` that lost games on the way (it
    // cannot, but a file can say anything) leaves the other copy's chart as it is.
    int charted = 0;
    for (const auto& entry : sum.scores)
        charted += entry.second;
    if (charted != sum.games) {
        sum.scores = theirs.scores;
        sum.games = theirs.games;
    }
    if (added(mine.daily_played, base.daily_played) > 0 && mine.daily_latest) {
        // add_daily counts the latest run once and carries the streak on from the other's dates.
        const int before = sum.daily_played;
        const std::int64_t words_before = sum.daily_words;
        add_daily(sum, *mine.daily_latest);
        const bool counted = sum.daily_played > before;
        // Runs of earlier dates this copy played since `base` (a copy left open for days).
        const std::int64_t latest_words = counted ? 0 : mine.daily_latest->solved();
        sum.daily_played += added(mine.daily_played, base.daily_played) - 1;
        sum.daily_words = words_before + added(added(mine.daily_words, base.daily_words), latest_words);
    }
    sum.daily_longest = std::max({sum.daily_longest, mine.daily_longest, sum.daily_streak});
    return sum;
}

std::string statistics_text(const Statistics& statistics)
{
    std::ostringstream out;
    out << version_key << ' ' << statistics_version << '\n';
    out << "difficulty " << statistics.difficulty << '\n';
    out << "games " << statistics.games << '\n';
    out << "words " << statistics.words << '\n';
    out << "best " << statistics.best << '\n';
    if (statistics.last_score >= 0)
        out << "last " << statistics.last_score << '\n';
    out << "scores";
    for (const auto& [score, games] : statistics.scores)
        out << ' ' << score << ':' << games;
    out << '\n';
    out << "daily_played " << statistics.daily_played << '\n';
    out << "daily_words " << statistics.daily_words << '\n';
    out << "daily_streak " << statistics.daily_streak << '\n';
    out << "daily_longest " << statistics.daily_longest << '\n';
    if (statistics.daily_last)
        out << "daily_last " << date_text(*statistics.daily_last) << '\n';
    if (const auto& run = statistics.daily_latest)
        out << "daily_result " << date_text(run->date) << ' ' << run->attempts_left << ' ' << daily_words_text(*run)
            << '\n';
    return out.str();
}

std::optional<Statistics> read_statistics(const std::string& text, std::string& problem)
{
    problem.clear();
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    Statistics statistics;
    if (lines.empty())
        return statistics;
    const std::string head = std::string(version_key) + ' ';
    const auto version = lines.front().rfind(head, 0) == 0 ? number<int>(lines.front().substr(head.size()))
                                                            : std::nullopt;
    if (!version || *version < 1)
        return damaged(problem, "no version line");
    if (*version > statistics_version)
        return damaged(problem, "a newer version's statistics");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto space = lines[i].find(' ');
        const std::string key = lines[i].substr(0, space);
        const std::string value = space == std::string::npos ? "" : lines[i].substr(space + 1);
        const auto count = [&](auto& field) {
            const auto read = number<std::remove_reference_t<decltype(field)>>(value);
            if (read)
                field = *read;
            return read.has_value();
        };
        bool fits = true;
        if (key == "difficulty") {
            statistics.difficulty = value;
            fits = !value.empty() && value.find(' ') == std::string::npos;
        } else if (key == "games") {
            fits = count(statistics.games);
        } else if (key == "words") {
            fits = count(statistics.words);
        } else if (key == "best") {
            fits = count(statistics.best);
        } else if (key == "last") {
            fits = count(statistics.last_score);
        } else if (key == "scores") {
            std::istringstream pairs(value);
            for (std::string pair; fits && pairs >> pair;) {
                const auto colon = pair.find(':');
                const auto score = number<int>(pair.substr(0, colon));
                const auto games = colon == std::string::npos ? std::nullopt : number<int>(pair.substr(colon + 1));
                fits = score && games && *games > 0 && statistics.scores.count(*score) == 0;
                if (fits)
                    statistics.scores[*score] = *games;
            }
        } else if (key == "daily_played") {
            fits = count(statistics.daily_played);
        } else if (key == "daily_words") {
            fits = count(statistics.daily_words);
        } else if (key == "daily_streak") {
            fits = count(statistics.daily_streak);
        } else if (key == "daily_longest") {
            fits = count(statistics.daily_longest);
        } else if (key == "daily_last") {
            statistics.daily_last = read_date(value);
            fits = statistics.daily_last.has_value();
        } else if (key == "daily_result") {
            std::istringstream parts(value);
            std::string date;
            std::string left;
            parts >> date >> left;
            std::string words;
            std::getline(parts, words);
            Daily_result run;
            const auto read = read_date(date);
            const auto attempts = number<int>(left);
            fits = read && attempts && *attempts <= daily_attempts && read_daily_words(words, run);
            if (fits) {
                run.date = *read;
                run.attempts_left = *attempts;
                statistics.daily_latest = run;
            }
        }
        // Keys this version does not know are a later version's additions of the same number.
        if (!fits)
            return damaged(problem, "a line that does not read (" + key + ")");
    }
    int counted = 0;
    for (const auto& entry : statistics.scores)
        counted += entry.second;
    if (counted != statistics.games || statistics.daily_longest < statistics.daily_streak)
        return damaged(problem, "counts that do not add up");
    return statistics;
}

std::string Score_band::caption() const
{
    if (high < 0)
        return std::to_string(low) + "+";
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

std::vector<Score_band> score_bands(const Statistics& statistics)
{
    std::vector<Score_band> bands{{0, 0, 0},   {1, 4, 0},   {5, 9, 0},   {10, 14, 0},
                                  {15, 19, 0}, {20, 29, 0}, {30, 49, 0}, {50, -1, 0}};
    for (const auto& [score, games] : statistics.scores)
        for (Score_band& band : bands)
            if (band.holds(score))
                band.games += games;
    return bands;
}

}  // namespace Game
