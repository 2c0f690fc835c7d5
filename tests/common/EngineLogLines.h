#pragma once
// The engine's log as a test catches it: set as the device's event
// receiver, it keeps every log line and takes no other event.
#include <initializer_list>
#include <string>
#include <vector>
#include <irrlicht.h>

struct EngineLogLines : irr::IEventReceiver {
    bool OnEvent(const irr::SEvent& event) override
    {
        if (event.EventType == irr::EET_LOG_TEXT_EVENT)
            lines.push_back(event.LogEvent.Text);
        return true;
    }
    bool has(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The lines from the `from`th on holding all of `parts`.
    int count(std::initializer_list<std::string> parts, size_t from = 0) const
    {
        int found = 0;
        for (size_t i = from; i < lines.size(); ++i) {
            bool all = true;
            for (const std::string& part : parts)
                all = all && lines[i].find(part) != std::string::npos;
            found += all;
        }
        return found;
    }
    std::vector<std::string> lines;
};
