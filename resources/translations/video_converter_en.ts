<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VideoConverter</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora 2.0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thumbnail extraction start time in sec</source>
        <translation>Thumbnail extraction start time in sec</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bitrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bitrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>4KCheckBox</source>
        <translation>4KCheckBox</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K Screen</translation>
    </message>
    <message>
        <source>Convert Selected video</source>
        <translation>Convert Selected video</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Select Input Video</source>
        <translation>Select Input Video</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Select Output Directory</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Set default video Viewer app</source>
        <translation>Set default video Viewer app</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>GUI Language</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Select Bitrate</source>
        <translation>Select Bitrate</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Select Videos</source>
        <translation>Select Videos</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Video capture</source>
        <translation>Video capture</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Video Quality</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Select Quality</translation>
    </message>
    <message>
        <source>Standard (CRF 34)</source>
        <translation>Standard (CRF 34)</translation>
    </message>
    <message>
        <source>Medium (CRF 28)</source>
        <translation>Medium (CRF 28)</translation>
    </message>
    <message>
        <source>High (CRF 23)</source>
        <translation>High (CRF 23)</translation>
    </message>
    <message>
        <source>Custom quality</source>
        <translation>Custom quality</translation>
    </message>
    <message>
        <source>5000k(5Mbps)</source>
        <translation>5000k(5Mbps)</translation>
    </message>
    <message>
        <source>3000k(3Mbps)</source>
        <translation>3000k(3Mbps)</translation>
    </message>
    <message>
        <source>8000(8Mbps)</source>
        <translation>8000k(8Mbps)</translation>
    </message>
    <message>
        <source>Set Default Video Directory</source>
        <translation>Set Default Video Directory</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Rumble</translation>
    </message>
    <message>
        <source>Custom site</source>
        <translation>Custom site</translation>
    </message>
    <message>
        <source>Videodownloader from Mint flatpak</source>
        <translation>Videodownloader from Mint flatpak</translation>
    </message>
    <message>
        <source>Custom downloader</source>
        <translation>Custom downloader</translation>
    </message>
    <message>
        <source>Celluloid</source>
        <translation>Celluloid</translation>
    </message>
    <message>
        <source>VLC-media player</source>
        <translation>VLC-media player</translation>
    </message>
    <message>
        <source>mpv-Media player</source>
        <translation>mpv-Media player</translation>
    </message>
    <message>
        <source>SMPlayer</source>
        <translation>SMPlayer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Play converted video</source>
        <translation>Play converted video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>mp4</source>
        <translation>mp4</translation>
    </message>
    <message>
        <source>webm</source>
        <translation>webm</translation>
    </message>
    <message>
        <source>mkv</source>
        <translation>mkv</translation>
    </message>
    <message>
        <source>Custom format</source>
        <translation>Custom format</translation>
    </message>
    <message>
        <source>Select .conf file</source>
        <translation>Select .conf file</translation>
    </message>
    <message>
        <source>Load from default .conf file</source>
        <translation>Load from default .conf file</translation>
    </message>
    <message>
        <source>Save custom .conf file</source>
        <translation>Save custom .conf file</translation>
    </message>
    <message>
        <source>Save to custom conf file</source>
        <translation>Save to custom conf file</translation>
    </message>
    <message>
        <source>From default video directory</source>
        <translation>From default video directory</translation>
    </message>
    <message>
        <source>Select input file</source>
        <translation>Select input file</translation>
    </message>
    <message>
        <source>Upload to video server</source>
        <translation>Upload to video server</translation>
    </message>
    <message>
        <source>Open in Kdenlive</source>
        <translation>Open in Kdenlive</translation>
    </message>
    <message>
        <source>In custom video editor</source>
        <translation>In custom video editor</translation>
    </message>
    <message>
        <source>Open Gnome Subtitles</source>
        <translation>Open Gnome Subtitles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Help.pdf</source>
        <translation>Help.pdf</translation>
    </message>
    <message>
        <source>Support website</source>
        <translation>Support website</translation>
    </message>
    <message>
        <source>Join as contributor</source>
        <translation>Join as contributor</translation>
    </message>
    <message>
        <source>Custom bitrate</source>
        <translation>Custom bitrate</translation>
    </message>
    <message>
        <source>Convert selected</source>
        <translation>Convert selected</translation>
    </message>
    <message>
        <source>Select input video</source>
        <translation>Select input video</translation>
    </message>
    <message>
        <source>Open output directory</source>
        <translation>Open output directory</translation>
    </message>
    <message>
        <source>Help from web</source>
        <translation>Help from web</translation>
    </message>
    <message>
        <source>Default input directory</source>
        <translation>Default input directory</translation>
    </message>
    <message>
        <source>Default output directory</source>
        <translation>Default output directory</translation>
    </message>
    <message>
        <source>Original (CRF 0)</source>
        <translation>Original (CRF 0)</translation>
    </message>
    <message>
        <source>Open in Kino</source>
        <translation>Open in Kino</translation>
    </message>
    <message>
        <source>Open in Pitivi</source>
        <translation>Open in Pitivi</translation>
    </message>
    <message>
        <source>Open default video directory</source>
        <translation>Open default video directory</translation>
    </message>
    <message>
        <source>Open Home directory</source>
        <translation>Open Home directory</translation>
    </message>
    <message>
        <source>Open user´s Home directory</source>
        <translation>Open user´s Home directory</translation>
    </message>
    <message>
        <source>ogv</source>
        <translation>ogv</translation>
    </message>
    <message>
        <source>Extract thumbnails</source>
        <translation>Extract thumbnails</translation>
    </message>
    <message>
        <source>Extract thumbnals</source>
        <translation>Extract thumbnals</translation>
    </message>
    <message>
        <source>Choose best</source>
        <translation>Choose best</translation>
    </message>
    <message>
        <source>Trash not chosen</source>
        <translation>Trash not chosen</translation>
    </message>
    <message>
        <source>350x197</source>
        <translation>350x197</translation>
    </message>
    <message>
        <source>350x154</source>
        <translation>350x154</translation>
    </message>
    <message>
        <source>350x205</source>
        <translation>350x205</translation>
    </message>
    <message>
        <source>Open Gimp</source>
        <translation>Open Gimp</translation>
    </message>
    <message>
        <source>View input video</source>
        <translation>View input video</translation>
    </message>
    <message>
        <source>View converted video</source>
        <translation>View converted video</translation>
    </message>
    <message>
        <source>Cancel thumbnail creation</source>
        <translation>Cancel thumbnail creation</translation>
    </message>
    <message>
        <source>actionSelectOutput</source>
        <translation>actionSelectOutput</translation>
    </message>
    <message>
        <source>Select  Output</source>
        <translation>Select  Output</translation>
    </message>
    <message>
        <source>Select Output</source>
        <translation>Select Output</translation>
    </message>
    <message>
        <source>avi</source>
        <translation>avi</translation>
    </message>
    <message>
        <source>mov</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>Organize videos</source>
        <translation>Organize videos</translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Batch conversion</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>wmv</source>
        <translation>wmv</translation>
    </message>
    <message>
        <source>Open xviewer Picture viewer</source>
        <translation>Open xviewer Picture viewer</translation>
    </message>
    <message>
        <source>Open Picture viewer</source>
        <translation>Open Picture viewer</translation>
    </message>
    <message>
        <source>Open in Gnome subtitles</source>
        <translation>Open in a subtitles editor</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Start video capture</source>
        <translation>Start video capture</translation>
    </message>
    <message>
        <source>Stop video capture</source>
        <translation>Stop video capture</translation>
    </message>
    <message>
        <source>Open Kdenlive</source>
        <translation>Open a video editor</translation>
    </message>
    <message>
        <source>Generate Subtitles with Lantrel</source>
        <translation>Generate Subtitles with Lantrel</translation>
    </message>
    <message>
        <source>Import Subtitles file</source>
        <translation>Import Subtitles file</translation>
    </message>
    <message>
        <source>Select Subtitles file</source>
        <translation>Select Subtitles file</translation>
    </message>
    <message>
        <source>DefaultLanguage</source>
        <translation>DefaultLanguage</translation>
    </message>
    <message>
        <source>languageSystemDefault</source>
        <translation>languageSystemDefault</translation>
    </message>
    <message>
        <source>LanguageSystemDefault</source>
        <translation>LanguageSystemDefault</translation>
    </message>
    <message>
        <source>LanguageEnglish</source>
        <translation>LanguageEnglish</translation>
    </message>
    <message>
        <source>LanguageFinnish</source>
        <translation>LanguageFinnish</translation>
    </message>
    <message>
        <source>Embed Subtitles file</source>
        <translation>Embed Subtitles file</translation>
    </message>
    <message>
        <source>Extract Embedded Subtitles</source>
        <translation>Extract Embedded Subtitles</translation>
    </message>
    <message>
        <source>View selected video</source>
        <translation>View video you choose</translation>
    </message>
    <message>
        <source>Remove subtitles</source>
        <translation>Remove subtitles</translation>
    </message>
    <message>
        <source>Remove Subtitles</source>
        <translation>Remove Subtitles</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Install Software</source>
        <translation>Install Software</translation>
    </message>
    <message>
        <source>Open Flameshot</source>
        <translation>Take a Screenshot</translation>
    </message>
    <message>
        <source>Capture with recordmydesktop</source>
        <translation>Capture with recordmydesktop</translation>
    </message>
    <message>
        <source>Capture with simplescreenrecorder</source>
        <translation>Capture with simplescreenrecorder</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup External Tools...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset External Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Quillora</source>
        <translation>Show Quillora</translation>
    </message>
</context>
</TS>