#pragma once
// Fixed addresses and registry keys of the main window.
namespace app {

inline constexpr const char* kDefaultFeedAddress = "https://news.vesperine.example/rss/topstories.xml";
inline constexpr const char* kMakerPage = "https://vesperine.example/";
// The update page that only the version-8 messenger stores; any other value means version 9.
inline constexpr const char* kMessenger8UpdatePage = "http://update.messenger.example/v8/client.html";
inline constexpr const char* kPagerKey = "Software\\Yahoo\\Pager";
inline constexpr const char* kFeedListFile = "feeds.txt";

}  // namespace app
