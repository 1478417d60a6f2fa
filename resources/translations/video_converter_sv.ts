<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>VideoConverter</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Videokvalitet 0 original (stor fil) 51 mycket komprimerad (liten fil)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Konverteringens förlopp 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thumbnail extraction start time in sec</source>
        <translation>Starttid för miniatyrbilder i sekunder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bitrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bithastighet&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>4KCheckBox</source>
        <translation>4K-kryssruta</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K-skärm</translation>
    </message>
    <message>
        <source>Convert Selected video</source>
        <translation>Konvertera vald video</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPPA</translation>
    </message>
    <message>
        <source>Select Input Video</source>
        <translation>Välj källvideo</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Set default video Viewer app</source>
        <translation>Ange standardvideospelare</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Gränssnittets språk</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Select Bitrate</source>
        <translation>Välj bithastighet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatyrbilder</translation>
    </message>
    <message>
        <source>Select Videos</source>
        <translation>Välj videor</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Undertexter</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Video capture</source>
        <translation>Videoinspelning</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Videokvalitet</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Välj kvalitet</translation>
    </message>
    <message>
        <source>Standard (CRF 34)</source>
        <translation>Standard (CRF 34)</translation>
    </message>
    <message>
        <source>Medium (CRF 28)</source>
        <translation>Medel (CRF 28)</translation>
    </message>
    <message>
        <source>High (CRF 23)</source>
        <translation>Hög (CRF 23)</translation>
    </message>
    <message>
        <source>Custom quality</source>
        <translation>Anpassad kvalitet</translation>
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
        <translation>Ange standardvideomapp</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Spara inställningar</translation>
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
        <translation>Anpassad webbplats</translation>
    </message>
    <message>
        <source>Videodownloader from Mint flatpak</source>
        <translation>Videonedladdare från Mint flatpak</translation>
    </message>
    <message>
        <source>Custom downloader</source>
        <translation>Anpassad nedladdare</translation>
    </message>
    <message>
        <source>Celluloid</source>
        <translation>Celluloid</translation>
    </message>
    <message>
        <source>VLC-media player</source>
        <translation>VLC-mediaspelare</translation>
    </message>
    <message>
        <source>mpv-Media player</source>
        <translation>mpv-mediaspelare</translation>
    </message>
    <message>
        <source>SMPlayer</source>
        <translation>SMPlayer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Play converted video</source>
        <translation>Spela konverterad video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Anpassat format</translation>
    </message>
    <message>
        <source>Select .conf file</source>
        <translation>Välj .conf-fil</translation>
    </message>
    <message>
        <source>Load from default .conf file</source>
        <translation>Läs in från standard-.conf-fil</translation>
    </message>
    <message>
        <source>Save custom .conf file</source>
        <translation>Spara anpassad .conf-fil</translation>
    </message>
    <message>
        <source>Save to custom conf file</source>
        <translation>Spara till anpassad conf-fil</translation>
    </message>
    <message>
        <source>From default video directory</source>
        <translation>Från standardvideomappen</translation>
    </message>
    <message>
        <source>Select input file</source>
        <translation>Välj källfil</translation>
    </message>
    <message>
        <source>Upload to video server</source>
        <translation>Ladda upp till videoserver</translation>
    </message>
    <message>
        <source>Open in Kdenlive</source>
        <translation>Öppna i Kdenlive</translation>
    </message>
    <message>
        <source>In custom video editor</source>
        <translation>I anpassad videoredigerare</translation>
    </message>
    <message>
        <source>Open Gnome Subtitles</source>
        <translation>Öppna Gnome Subtitles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Medverkande</translation>
    </message>
    <message>
        <source>Help.pdf</source>
        <translation>Help.pdf</translation>
    </message>
    <message>
        <source>Support website</source>
        <translation>Supportwebbplats</translation>
    </message>
    <message>
        <source>Join as contributor</source>
        <translation>Gå med som bidragsgivare</translation>
    </message>
    <message>
        <source>Custom bitrate</source>
        <translation>Anpassad bithastighet</translation>
    </message>
    <message>
        <source>Convert selected</source>
        <translation>Konvertera vald</translation>
    </message>
    <message>
        <source>Select input video</source>
        <translation>Välj källvideo</translation>
    </message>
    <message>
        <source>Open output directory</source>
        <translation>Öppna målmapp</translation>
    </message>
    <message>
        <source>Help from web</source>
        <translation>Hjälp från webben</translation>
    </message>
    <message>
        <source>Default input directory</source>
        <translation>Standardkällmapp</translation>
    </message>
    <message>
        <source>Default output directory</source>
        <translation>Standardmålmapp</translation>
    </message>
    <message>
        <source>Original (CRF 0)</source>
        <translation>Original (CRF 0)</translation>
    </message>
    <message>
        <source>Open in Kino</source>
        <translation>Öppna i Kino</translation>
    </message>
    <message>
        <source>Open in Pitivi</source>
        <translation>Öppna i Pitivi</translation>
    </message>
    <message>
        <source>Open default video directory</source>
        <translation>Öppna standardvideomapp</translation>
    </message>
    <message>
        <source>Open Home directory</source>
        <translation>Öppna hemmapp</translation>
    </message>
    <message>
        <source>Open user´s Home directory</source>
        <translation>Öppna användarens hemmapp</translation>
    </message>
    <message>
        <source>ogv</source>
        <translation>ogv</translation>
    </message>
    <message>
        <source>Extract thumbnails</source>
        <translation>Extrahera miniatyrbilder</translation>
    </message>
    <message>
        <source>Extract thumbnals</source>
        <translation>Extrahera miniatyrbilder</translation>
    </message>
    <message>
        <source>Choose best</source>
        <translation>Välj bästa</translation>
    </message>
    <message>
        <source>Trash not chosen</source>
        <translation>Släng ej valda</translation>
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
        <translation>Öppna Gimp</translation>
    </message>
    <message>
        <source>View input video</source>
        <translation>Visa källvideo</translation>
    </message>
    <message>
        <source>View converted video</source>
        <translation>Visa konverterad video</translation>
    </message>
    <message>
        <source>Cancel thumbnail creation</source>
        <translation>Avbryt skapande av miniatyrbilder</translation>
    </message>
    <message>
        <source>actionSelectOutput</source>
        <translation>actionSelectOutput</translation>
    </message>
    <message>
        <source>Select  Output</source>
        <translation>Välj utdata</translation>
    </message>
    <message>
        <source>Select Output</source>
        <translation>Välj utdata</translation>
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
        <translation>Organisera videor</translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Batchkonvertering</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>wmv</source>
        <translation>wmv</translation>
    </message>
    <message>
        <source>Open xviewer Picture viewer</source>
        <translation>Öppna bildvisaren xviewer</translation>
    </message>
    <message>
        <source>Open Picture viewer</source>
        <translation>Öppna bildvisare</translation>
    </message>
    <message>
        <source>Open in Gnome subtitles</source>
        <translation>Öppna i en undertextredigerare</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Batchbearbetning</translation>
    </message>
    <message>
        <source>Start video capture</source>
        <translation>Starta videoinspelning</translation>
    </message>
    <message>
        <source>Stop video capture</source>
        <translation>Stoppa videoinspelning</translation>
    </message>
    <message>
        <source>Open Kdenlive</source>
        <translation>Öppna en videoredigerare</translation>
    </message>
    <message>
        <source>Generate Subtitles with Lantrel</source>
        <translation>Skapa undertexter med Lantrel</translation>
    </message>
    <message>
        <source>Import Subtitles file</source>
        <translation>Importera undertextfil</translation>
    </message>
    <message>
        <source>Select Subtitles file</source>
        <translation>Välj undertextfil</translation>
    </message>
    <message>
        <source>DefaultLanguage</source>
        <translation>Standardspråk</translation>
    </message>
    <message>
        <source>languageSystemDefault</source>
        <translation>Systemets standardspråk</translation>
    </message>
    <message>
        <source>LanguageSystemDefault</source>
        <translation>Systemets standardspråk</translation>
    </message>
    <message>
        <source>LanguageEnglish</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>LanguageFinnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Embed Subtitles file</source>
        <translation>Bädda in undertextfil</translation>
    </message>
    <message>
        <source>Extract Embedded Subtitles</source>
        <translation>Extrahera inbäddade undertexter</translation>
    </message>
    <message>
        <source>View selected video</source>
        <translation>Visa vald video</translation>
    </message>
    <message>
        <source>Remove subtitles</source>
        <translation>Ta bort undertexter</translation>
    </message>
    <message>
        <source>Remove Subtitles</source>
        <translation>Ta bort undertexter</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hjälptext</translation>
    </message>
    <message>
        <source>Install Software</source>
        <translation>Installera programvara</translation>
    </message>
    <message>
        <source>Open Flameshot</source>
        <translation>Ta en skärmbild</translation>
    </message>
    <message>
        <source>Capture with recordmydesktop</source>
        <translation>Spela in med recordmydesktop</translation>
    </message>
    <message>
        <source>Capture with simplescreenrecorder</source>
        <translation>Spela in med simplescreenrecorder</translation>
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
        <translation>Visa Quillora</translation>
    </message>
</context>
</TS>