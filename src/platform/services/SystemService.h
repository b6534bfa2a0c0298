#pragma once
// What the game asks of the device itself: open a web page in the browser
// (the store page), put a text on the clipboard (sharing on a desktop) and a
// short vibration. Each answers whether it was done.

#include <string>
#include <string_view>

namespace zk {

class SystemService {
public:
    virtual ~SystemService() = default;
    // Only http and https addresses are opened (see IsWebUrl).
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual bool Vibrate(float seconds) = 0;

    // An http(s) address with a host and no spaces or control characters, of
    // at most 2,000 bytes: the only kind of text handed to the browser, so
    // that a damaged setting cannot open a local file or pass an option.
    static bool IsWebUrl(std::string_view url);
};

} // namespace zk
