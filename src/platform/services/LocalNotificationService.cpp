/*
 * Holds the notification channels and the schedule in memory and mirrors them to a JSON file. The
 * constructor loads what was saved before; later calls change the lists, and Save then writes both
 * out in full. No timer runs: whether a notification is due is worked out in Cancel, by comparing
 * its fire time with the clock. A channel has to be registered before anything can be scheduled on
 * it.
 */
#include "platform/services/LocalNotificationService.h"

#include "platform/core/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zk {
namespace {

// Gives local time to the minute for a person reading the file. Load ignores this text and takes
// the time from fire_time.
std::string LocalText(std::chrono::system_clock::time_point t)
{
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// A missing key or a value of another type reads as empty text, so an odd entry does not make the
// load throw.
std::string TextOf(const json::Value& v, const char* key)
{
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path dataDir)
    : _file(dataDir.empty() ? dataDir : std::move(dataDir) / ScheduleFile)
{
    Load();
}

// What an earlier run left is the device's schedule; an unreadable file is
// treated as an empty schedule (the next change rewrites it).
void LocalNotificationService::Load()
{
    // An empty path fails to open as well, so a run without a data directory starts with empty
    // lists and no warning.
    std::ifstream in(_file, std::ios::binary);
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    json::ParseResult parsed = json::ParseUntrusted(text.str());
    if (!parsed.Document || !parsed.Document->is_object()) {
        Log::Warning("Notification: " + _file.string() + " cannot be read; starting with an empty schedule");
        return;
    }
    const json::Value& doc = *parsed.Document;
    if (auto it = doc.find("channels"); it != doc.end() && it->is_array())
        for (const json::Value& c : *it) {
            if (!c.is_object())
                continue;
            // The importance stays 3 unless the file gives a whole number.
            NotificationChannel ch{TextOf(c, "id"), TextOf(c, "name"), TextOf(c, "description"), 3};
            if (auto imp = c.find("importance"); imp != c.end() && imp->is_number_integer())
                ch.Importance = imp->get<int>();
            _channels.push_back(std::move(ch));
        }
    if (auto it = doc.find("scheduled"); it != doc.end() && it->is_array())
        for (const json::Value& n : *it) {
            // An entry that is no object gets the same end mark as one without a fire time, so the
            // test below skips both.
            auto fire = n.is_object() ? n.find("fire_time") : n.end();
            if (fire == n.end() || !fire->is_number_integer())
                continue;
            _pending.push_back({TextOf(n, "title"), TextOf(n, "text"), TextOf(n, "channel"),
                                std::chrono::system_clock::time_point(std::chrono::seconds(fire->get<int64_t>()))});
        }
}

void LocalNotificationService::Save() const
{
    if (_file.empty())
        return; // no data directory: the schedule lives for this run only
    json::Value doc = json::Value::object();
    json::Value channels = json::Value::array();
    for (const NotificationChannel& c : _channels)
        channels.push_back(
            {{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}});
    doc["channels"] = std::move(channels);
    json::Value scheduled = json::Value::array();
    for (const ScheduledNotification& n : _pending) {
        // Fractions of a second are cut: a time 1700000000.9 seconds after the epoch is saved, and
        // later loaded, as 1700000000.
        const int64_t secs =
            std::chrono::duration_cast<std::chrono::seconds>(n.FireTime.time_since_epoch()).count();
        scheduled.push_back({{"title", n.Title},
                             {"text", n.Text},
                             {"channel", n.ChannelId},
                             {"fire_time", secs},
                             {"fire_local", LocalText(n.FireTime)}});
    }
    doc["scheduled"] = std::move(scheduled);

    // Written beside, then moved over: a reader never sees half a schedule.
    std::filesystem::path temp = _file;
    // The temporary file lies in the same directory as the real one, since a rename cannot cross
    // file systems.
    temp += ".tmp";
    {
        // The inner block closes the stream, which flushes it, before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json::Write(doc) << '\n';
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, _file, ec);
    if (ec)
        throw std::runtime_error("cannot replace " + _file.string() + ": " + ec.message());
}

void LocalNotificationService::Cancel(bool due)
{
    const auto now = Clock::Now();
    const size_t before = _pending.size();
    // One comparison serves both callers: `due` true removes times up to now, false removes those
    // still ahead. At 12:00, entries for 11:59 and 12:00 count as displayed and one for 12:01 as
    // scheduled.
    std::erase_if(_pending, [&](const ScheduledNotification& n) { return (n.FireTime <= now) == due; });
    // The file is left alone when nothing was removed.
    if (_pending.size() != before)
        Save();
}

void LocalNotificationService::CancelAllDisplayed() { Cancel(true); }
void LocalNotificationService::CancelAllScheduled() { Cancel(false); }

void LocalNotificationService::DeleteChannel(const std::string& id)
{
    const size_t before = _channels.size();
    std::erase_if(_channels, [&](const NotificationChannel& c) { return c.Id == id; });
    // A channel takes its notifications with it, as on a phone.
    std::erase_if(_pending, [&](const ScheduledNotification& n) { return n.ChannelId == id; });
    if (_channels.size() != before)
        Save();
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel)
{
    if (channel.Id.empty())
        throw std::runtime_error("a notification channel needs an id");
    auto it = std::find_if(_channels.begin(), _channels.end(),
                           [&](const NotificationChannel& c) { return c.Id == channel.Id; });
    // A known id has its channel overwritten in place, so no second entry is added and its
    // scheduled notifications stay.
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
    Save();
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification)
{
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& c) { return c.Id == notification.ChannelId; });
    // Checked before the list is touched, so a refused notification leaves neither the schedule
    // nor the file changed.
    if (!known)
        throw std::runtime_error("no notification channel \"" + notification.ChannelId + "\"");
    _pending.push_back(notification);
    Save();
}

} // namespace zk
