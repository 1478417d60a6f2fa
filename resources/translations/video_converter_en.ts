<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BatchConverterDialog</name>
    <message>
        <source>Quillora - Batch conversion</source>
        <translation>Quillora - Batch conversion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Accept Batch list</source>
        <translation>Accept Batch list</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Optimize conv speed</source>
        <translation>Optimize conv speed</translation>
    </message>
    <message>
        <source>Optimize for good quality</source>
        <translation>Optimize for good quality</translation>
    </message>
    <message>
        <source>Optimize for small size</source>
        <translation>Optimize for small size</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K Screen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>To the same video format as the video to be converted is</source>
        <translation>To the same video format as the video to be converted is</translation>
    </message>
    <message>
        <source>Choose video format</source>
        <translation>Choose video format</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Choose destination directory</translation>
    </message>
    <message>
        <source>Minimize List window</source>
        <translation>Minimize List window</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Add whole dir</source>
        <translation>Add whole dir</translation>
    </message>
    <message>
        <source>Open dest dir</source>
        <translation>Open dest dir</translation>
    </message>
    <message>
        <source>Processing video:</source>
        <translation>Processing video:</translation>
    </message>
    <message>
        <source>Ostrelin Ltd´s Quillora - Batch Converter</source>
        <translation>Ostrelin Ltd´s Quillora - Batch Converter</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Add Video</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</source>
        <translation>Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>No Files</translation>
    </message>
    <message>
        <source>Please add and accept a video list first!</source>
        <translation>Please add and accept a video list first!</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Processing: %1</translation>
    </message>
    <message>
        <source>Choose Output Directory</source>
        <translation>Choose Output Directory</translation>
    </message>
    <message>
        <source>Space Warning</source>
        <translation>Space Warning</translation>
    </message>
    <message>
        <source>Not enough space on '%1'!
Required: %2 MB
Available: %3 MB</source>
        <translation>Not enough space on '%1'!
Required: %2 MB
Available: %3 MB</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Output Format</translation>
    </message>
    <message>
        <source>Select output format:</source>
        <translation>Select output format:</translation>
    </message>
    <message>
        <source>Paused at: %1</source>
        <translation>Paused at: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Delete Unfinished File?</source>
        <translation>Delete Unfinished File?</translation>
    </message>
    <message>
        <source>Delete the last unfinished file?
%1</source>
        <translation>Delete the last unfinished file?
%1</translation>
    </message>
    <message>
        <source>Open Destination?</source>
        <translation>Open Destination?</translation>
    </message>
    <message>
        <source>Open destination directory to manage files?</source>
        <translation>Open destination directory to manage files?</translation>
    </message>
    <message>
        <source>Batch Failed</source>
        <translation>Batch Failed</translation>
    </message>
    <message>
        <source>Batch Complete</source>
        <translation>Batch Complete</translation>
    </message>
    <message>
        <source>Create Playlist?</source>
        <translation>Create Playlist?</translation>
    </message>
    <message>
        <source>Batch completed! Create a playlist (.m3u) of converted files?</source>
        <translation>Batch completed! Create a playlist (.m3u) of converted files?</translation>
    </message>
    <message>
        <source>Batch Error</source>
        <translation>Batch Error</translation>
    </message>
    <message>
        <source>FFmpeg failed: %1</source>
        <translation>FFmpeg failed: %1</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Add Directory</translation>
    </message>
    <message>
        <source>List Cleared</source>
        <translation>List Cleared</translation>
    </message>
</context>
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
    <message>
        <source>About Quillora</source>
        <translation>About Quillora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Help file 'Quillora_Help.pdf' not found!</source>
        <translation>Help file 'Quillora_Help.pdf' not found!</translation>
    </message>
    <message>
        <source>Failed to open the help PDF!</source>
        <translation>Failed to open the help PDF!</translation>
    </message>
    <message>
        <source>Failed to open the help website!</source>
        <translation>Failed to open the help website!</translation>
    </message>
    <message>
        <source>Conversion in Progress</source>
        <translation>Conversion in Progress</translation>
    </message>
    <message>
        <source>A conversion is in progress. What would you like to do?</source>
        <translation>A conversion is in progress. What would you like to do?</translation>
    </message>
    <message>
        <source>Let it finish in background</source>
        <translation>Let it finish in background</translation>
    </message>
    <message>
        <source>Stop conversion and exit</source>
        <translation>Stop conversion and exit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Conversion continues in background.
Click the tray icon to reopen.</source>
        <translation>Conversion continues in background.
Click the tray icon to reopen.</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <translation>Batch Running</translation>
    </message>
    <message>
        <source>A batch conversion is running.

Yes = continue in background (hide window)
No  = show batch dialog so you can stop it</source>
        <translation>A batch conversion is running.

Yes = continue in background (hide window)
No  = show batch dialog so you can stop it</translation>
    </message>
    <message>
        <source>The Quillora project</source>
        <translation>The Quillora project</translation>
    </message>
    <message>
        <source>The encoder is already running. Please wait until it has finished.</source>
        <translation>The encoder is already running. Please wait until it has finished.</translation>
    </message>
    <message>
        <source>Please select an input video first!</source>
        <translation>Please select an input video first!</translation>
    </message>
    <message>
        <source>Input file does not exist: %1</source>
        <translation>Input file does not exist: %1</translation>
    </message>
    <message>
        <source>Please select an output format!</source>
        <translation>Please select an output format!</translation>
    </message>
    <message>
        <source>Failed to rename input file to %1</source>
        <translation>Failed to rename input file to %1</translation>
    </message>
    <message>
        <source>The output file is the input file itself:
%1

Please choose another output file.</source>
        <translation>The output file is the input file itself:
%1

Please choose another output file.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found in %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start conversion: %1</source>
        <translation>Failed to start conversion: %1</translation>
    </message>
    <message>
        <source>Select Video to Probe for Subtitles</source>
        <translation>Select Video to Probe for Subtitles</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;All Files (*)</source>
        <translation>Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;All Files (*)</translation>
    </message>
    <message>
        <source>Extract Subtitles</source>
        <translation>Extract Subtitles</translation>
    </message>
    <message>
        <source>The video “%1” does not exist or is not a file.</source>
        <translation>The video “%1” does not exist or is not a file.</translation>
    </message>
    <message>
        <source>Failed to probe file:
%1</source>
        <translation>Failed to probe file:
%1</translation>
    </message>
    <message>
        <source>No embedded subtitle streams found in “%1”.</source>
        <translation>No embedded subtitle streams found in “%1”.</translation>
    </message>
    <message>
        <source>Extract ALL streams</source>
        <translation>Extract ALL streams</translation>
    </message>
    <message>
        <source>Stream %1 [%2] — %3 %4</source>
        <translation>Stream %1 [%2] — %3 %4</translation>
    </message>
    <message>
        <source>Choose Subtitle Stream</source>
        <translation>Choose Subtitle Stream</translation>
    </message>
    <message>
        <source>Select the subtitle stream to extract:</source>
        <translation>Select the subtitle stream to extract:</translation>
    </message>
    <message>
        <source>Save Stream %1 As</source>
        <translation>Save Stream %1 As</translation>
    </message>
    <message>
        <source>SubRip Subtitle (*.srt)</source>
        <translation>SubRip Subtitle (*.srt)</translation>
    </message>
    <message>
        <source>Failed to extract stream %1:
%2</source>
        <translation>Failed to extract stream %1:
%2</translation>
    </message>
    <message>
        <source>Stream %1 extracted to:
%2</source>
        <translation>Stream %1 extracted to:
%2</translation>
    </message>
    <message>
        <source>Select Video</source>
        <translation>Select Video</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.avi)</source>
        <translation>Videos (*.mp4 *.mkv *.avi)</translation>
    </message>
    <message>
        <source>Failed to remove subtitles: </source>
        <translation>Failed to remove subtitles: </translation>
    </message>
    <message>
        <source>FFmpeg error: </source>
        <translation>FFmpeg error: </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Subtitles removed. Output: </source>
        <translation>Subtitles removed. Output: </translation>
    </message>
    <message>
        <source>Video conversion completed!</source>
        <translation>Video conversion completed!</translation>
    </message>
    <message>
        <source>No output directory available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Would you like to open the output directory?</source>
        <translation>Would you like to open the output directory?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Conversion Failed</source>
        <translation>Conversion Failed</translation>
    </message>
    <message>
        <source>Conversion failed.

Please check your input and try again.</source>
        <translation>Conversion failed.

Please check your input and try again.</translation>
    </message>
    <message>
        <source>No output directory selected.</source>
        <translation>No output directory selected.</translation>
    </message>
    <message>
        <source>Open Output Directory?</source>
        <translation>Open Output Directory?</translation>
    </message>
    <message>
        <source>Would you like to open the output directory to manage files?</source>
        <translation>Would you like to open the output directory to manage files?</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Select Video File</translation>
    </message>
    <message>
        <source>Selected File</source>
        <translation>Selected File</translation>
    </message>
    <message>
        <source>Input file selected:
</source>
        <translation>Input file selected:
</translation>
    </message>
    <message>
        <source>Please select an input file first!</source>
        <translation>Please select an input file first!</translation>
    </message>
    <message>
        <source>Select Output File</source>
        <translation>Select Output File</translation>
    </message>
    <message>
        <source>Output file set to:
</source>
        <translation>Output file set to:
</translation>
    </message>
    <message>
        <source>Select Video Directory</source>
        <translation>Select Video Directory</translation>
    </message>
    <message>
        <source>Selected Directory</source>
        <translation>Selected Directory</translation>
    </message>
    <message>
        <source>You selected: </source>
        <translation>You selected: </translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Directory Error</translation>
    </message>
    <message>
        <source>Could not create output directory:
%1</source>
        <translation>Could not create output directory:
%1</translation>
    </message>
    <message>
        <source>Import Subtitles File</source>
        <translation>Import Subtitles File</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;All Files (*)</source>
        <translation>Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;All Files (*)</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Invalid File</translation>
    </message>
    <message>
        <source>Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks,and .aqt subtitle files are supported, and some .txt files </source>
        <translation>Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks,and .aqt subtitle files are supported, and some .txt files </translation>
    </message>
    <message>
        <source>No Video Selected</source>
        <translation>No Video Selected</translation>
    </message>
    <message>
        <source>Please select an input video first.</source>
        <translation>Please select an input video first.</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>File Exists</translation>
    </message>
    <message>
        <source>A subtitle file with the same name already exists in the video directory:
%1

Please rename or remove it before importing.</source>
        <translation>A subtitle file with the same name already exists in the video directory:
%1

Please rename or remove it before importing.</translation>
    </message>
    <message>
        <source>Subtitles Imported</source>
        <translation>Subtitles Imported</translation>
    </message>
    <message>
        <source>Subtitles file successfully imported:
%1</source>
        <translation>Subtitles file successfully imported:
%1</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Copy Failed</translation>
    </message>
    <message>
        <source>Could not copy the subtitle file.
Please check file permissions or disk space.</source>
        <translation>Could not copy the subtitle file.
Please check file permissions or disk space.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle embedding is not supported in this Windows version yet.
Use Subtitle Edit manually.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video file open to edit subtitles for.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Subtitles File to Edit</source>
        <translation>Select Subtitles File to Edit</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</source>
        <translation>Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</translation>
    </message>
    <message>
        <source>Open Subtitles</source>
        <translation>Open Subtitles</translation>
    </message>
    <message>
        <source>The subtitle file “%1” does not exist or is not a regular file.</source>
        <translation>The subtitle file “%1” does not exist or is not a regular file.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle Edit not found.
Opening download page.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Windows this is implemented in Subtitle Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thumbnail extraction stopped after timeout.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Input file not found or invalid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not create thumbnails directory.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ffmpeg not found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start FFmpeg: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thumbnails saved to:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FFmpeg failed:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Thumbnail Directory</source>
        <translation>Select Thumbnail Directory</translation>
    </message>
    <message>
        <source>Thumbnail not found: %1</source>
        <translation>Thumbnail not found: %1</translation>
    </message>
    <message>
        <source>Select Video Player Executable</source>
        <translation>Select Video Player Executable</translation>
    </message>
    <message>
        <source>Executable files (*)</source>
        <translation>Executable files (*)</translation>
    </message>
    <message>
        <source>No Player Selected</source>
        <translation>No Player Selected</translation>
    </message>
    <message>
        <source>No video player was chosen.</source>
        <translation>No video player was chosen.</translation>
    </message>
    <message>
        <source>Select Video Player</source>
        <translation>Select Video Player</translation>
    </message>
    <message>
        <source>Installed Video‐Capable Applications:</source>
        <translation>Installed Video‐Capable Applications:</translation>
    </message>
    <message>
        <source>No video or thumbnail available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video open. Video editor will start normally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video open. A Screenshot taker program will start normally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Program not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 was not found in standard locations.

Would you like to locate the executable manually?

(You only need to do this once — path will be saved.)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locate manually</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download from website</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executables (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select %1 executable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be launched.
You can try again later or set the path manually from Settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No input video selected yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No converted video yet. Convert first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Video to Play</source>
        <translation>Select Video to Play</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;All Files (*)</source>
        <translation>Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;All Files (*)</translation>
    </message>
    <message>
        <source>You have not set a default video player yet.
Go to Custom → Select Video Player and choose one first.</source>
        <translation>You have not set a default video player yet.
Go to Custom → Select Video Player and choose one first.</translation>
    </message>
    <message>
        <source>No video to play.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Celluloid is Linux-only. Using VLC instead.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Custom Player</source>
        <translation>Select Custom Player</translation>
    </message>
    <message>
        <source>Player Set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Using system default player.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default player set to: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Preset</source>
        <translation>Select Preset</translation>
    </message>
    <message>
        <source>Choose a preset for Screen %1 or select Custom</source>
        <translation>Choose a preset for Screen %1 or select Custom</translation>
    </message>
    <message>
        <source>Select Display</source>
        <translation>Select Display</translation>
    </message>
    <message>
        <source>Select display for Screen %1</source>
        <translation>Select display for Screen %1</translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation>X Offset</translation>
    </message>
    <message>
        <source>Enter X offset for Screen %1 (detected: %2)</source>
        <translation>Enter X offset for Screen %1 (detected: %2)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Enter width for Screen %1 (detected: %2)</source>
        <translation>Enter width for Screen %1 (detected: %2)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Enter height for Screen %1 (detected: %2)</source>
        <translation>Enter height for Screen %1 (detected: %2)</translation>
    </message>
    <message>
        <source>Asetus tarvitaan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1:ta ei löytynyt automaattisesti.

Valitse ohjelman .exe-tiedosto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suoritettavat tiedostot (*.exe)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suoritettavat tiedostot (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valitse %1:n suoritettava tiedosto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Asetus valmis</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ulkoisten ohjelmien polut on nyt asetettu.
Voit muuttaa niitä myöhemmin asetuksista.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ulkoisten ohjelmien asetukset nollattu.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>helpDialog</name>
    <message>
        <source>Help Ohje text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Help text :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>