<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>BatchConverterDialog</name>
    <message>
        <source>Quillora - Batch conversion</source>
        <translation>Quillora - Batchkonvertering</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Accept Batch list</source>
        <translation>Godkänn lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Optimize conv speed</source>
        <translation>Optimera fart</translation>
    </message>
    <message>
        <source>Optimize for good quality</source>
        <translation>Optimera kvalitet</translation>
    </message>
    <message>
        <source>Optimize for small size</source>
        <translation>Optimera storlek</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K-skärm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>To the same video format as the video to be converted is</source>
        <translation>Samma format som källvideon</translation>
    </message>
    <message>
        <source>Choose video format</source>
        <translation>Välj videoformat</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Välj målmapp</translation>
    </message>
    <message>
        <source>Minimize List window</source>
        <translation>Minimera fönstret</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Töm listan</translation>
    </message>
    <message>
        <source>Add whole dir</source>
        <translation>Lägg till mapp</translation>
    </message>
    <message>
        <source>Open dest dir</source>
        <translation>Öppna mål</translation>
    </message>
    <message>
        <source>Processing video:</source>
        <translation>Bearbetar video:</translation>
    </message>
    <message>
        <source>Ostrelin Ltd´s Quillora - Batch Converter</source>
        <translation>Ostrelin Ltd:s Quillora - Batchkonverterare</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Lägg till video</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</source>
        <translation>Videofiler (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Inga filer</translation>
    </message>
    <message>
        <source>Please add and accept a video list first!</source>
        <translation>Lägg till och godkänn en videolista först!</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Bearbetar: %1</translation>
    </message>
    <message>
        <source>Choose Output Directory</source>
        <translation>Välj utdatakatalog</translation>
    </message>
    <message>
        <source>Space Warning</source>
        <translation>Utrymmesvarning</translation>
    </message>
    <message>
        <source>Not enough space on '%1'!
Required: %2 MB
Available: %3 MB</source>
        <translation>Inte tillräckligt med utrymme på '%1'!
Krävs: %2 MB
Tillgängligt: %3 MB</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Utdataformat</translation>
    </message>
    <message>
        <source>Select output format:</source>
        <translation>Välj utdataformat:</translation>
    </message>
    <message>
        <source>Paused at: %1</source>
        <translation>Pausad vid: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Delete Unfinished File?</source>
        <translation>Ta bort ofärdig fil?</translation>
    </message>
    <message>
        <source>Delete the last unfinished file?
%1</source>
        <translation>Ta bort den senaste ofärdiga filen?
%1</translation>
    </message>
    <message>
        <source>Open Destination?</source>
        <translation>Öppna målkatalogen?</translation>
    </message>
    <message>
        <source>Open destination directory to manage files?</source>
        <translation>Öppna målkatalogen för att hantera filerna?</translation>
    </message>
    <message>
        <source>Batch Failed</source>
        <translation>Batchen misslyckades</translation>
    </message>
    <message>
        <source>Batch Complete</source>
        <translation>Batchen klar</translation>
    </message>
    <message>
        <source>Create Playlist?</source>
        <translation>Skapa spellista?</translation>
    </message>
    <message>
        <source>Batch completed! Create a playlist (.m3u) of converted files?</source>
        <translation>Batchen är klar! Skapa en spellista (.m3u) av de konverterade filerna?</translation>
    </message>
    <message>
        <source>Batch Error</source>
        <translation>Batchfel</translation>
    </message>
    <message>
        <source>FFmpeg failed: %1</source>
        <translation>FFmpeg misslyckades: %1</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Lägg till katalog</translation>
    </message>
    <message>
        <source>List Cleared</source>
        <translation>Listan tömd</translation>
    </message>
</context>
<context>
    <name>VideoConverter</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Kvalitet 0 original (stor fil), 51 komprimerad (liten fil)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Konverteringens förlopp 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thumbnail extraction start time in sec</source>
        <translation>Starttid för miniatyrer i sekunder</translation>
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
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatyrer</translation>
    </message>
    <message>
        <source>Select Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format</translation>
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
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Kvalitet</translation>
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
    <message>
        <source>About Quillora</source>
        <translation>Om Quillora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Help file 'Quillora_Help.pdf' not found!</source>
        <translation>Hjälpfilen 'Quillora_Help.pdf' hittades inte!</translation>
    </message>
    <message>
        <source>Failed to open the help PDF!</source>
        <translation>Det gick inte att öppna hjälp-PDF:en!</translation>
    </message>
    <message>
        <source>Failed to open the help website!</source>
        <translation>Det gick inte att öppna hjälpwebbplatsen!</translation>
    </message>
    <message>
        <source>Conversion in Progress</source>
        <translation>Konvertering pågår</translation>
    </message>
    <message>
        <source>A conversion is in progress. What would you like to do?</source>
        <translation>En konvertering pågår. Vad vill du göra?</translation>
    </message>
    <message>
        <source>Let it finish in background</source>
        <translation>Låt den slutföras i bakgrunden</translation>
    </message>
    <message>
        <source>Stop conversion and exit</source>
        <translation>Stoppa konverteringen och avsluta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Conversion continues in background.
Click the tray icon to reopen.</source>
        <translation>Konverteringen fortsätter i bakgrunden.
Klicka på ikonen i meddelandefältet för att öppna fönstret igen.</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <translation>Batchkörning pågår</translation>
    </message>
    <message>
        <source>A batch conversion is running.

Yes = continue in background (hide window)
No  = show batch dialog so you can stop it</source>
        <translation>En batchkonvertering pågår.

Yes = fortsätt i bakgrunden (dölj fönstret)
No  = visa batchfönstret så att du kan stoppa den</translation>
    </message>
    <message>
        <source>The Quillora project</source>
        <translation>Quillora-projektet</translation>
    </message>
    <message>
        <source>The encoder is already running. Please wait until it has finished.</source>
        <translation>Kodaren körs redan. Vänta tills den är klar.</translation>
    </message>
    <message>
        <source>Please select an input video first!</source>
        <translation>Välj först en indatavideo!</translation>
    </message>
    <message>
        <source>Input file does not exist: %1</source>
        <translation>Indatafilen finns inte: %1</translation>
    </message>
    <message>
        <source>Please select an output format!</source>
        <translation>Välj ett utdataformat!</translation>
    </message>
    <message>
        <source>Failed to rename input file to %1</source>
        <translation>Det gick inte att byta namn på indatafilen till %1</translation>
    </message>
    <message>
        <source>The output file is the input file itself:
%1

Please choose another output file.</source>
        <translation>Utdatafilen är samma som indatafilen:
%1

Välj en annan utdatafil.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found in %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start conversion: %1</source>
        <translation>Det gick inte att starta konverteringen: %1</translation>
    </message>
    <message>
        <source>Select Video to Probe for Subtitles</source>
        <translation>Välj video att söka undertexter i</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;All Files (*)</source>
        <translation>Videofiler (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Extract Subtitles</source>
        <translation>Extrahera undertexter</translation>
    </message>
    <message>
        <source>The video “%1” does not exist or is not a file.</source>
        <translation>Videon ”%1” finns inte eller är inte en fil.</translation>
    </message>
    <message>
        <source>Failed to probe file:
%1</source>
        <translation>Det gick inte att undersöka filen:
%1</translation>
    </message>
    <message>
        <source>No embedded subtitle streams found in “%1”.</source>
        <translation>Inga inbäddade undertextströmmar hittades i ”%1”.</translation>
    </message>
    <message>
        <source>Extract ALL streams</source>
        <translation>Extrahera ALLA strömmar</translation>
    </message>
    <message>
        <source>Stream %1 [%2] — %3 %4</source>
        <translation>Ström %1 [%2] — %3 %4</translation>
    </message>
    <message>
        <source>Choose Subtitle Stream</source>
        <translation>Välj undertextström</translation>
    </message>
    <message>
        <source>Select the subtitle stream to extract:</source>
        <translation>Välj den undertextström som ska extraheras:</translation>
    </message>
    <message>
        <source>Save Stream %1 As</source>
        <translation>Spara ström %1 som</translation>
    </message>
    <message>
        <source>SubRip Subtitle (*.srt)</source>
        <translation>SubRip-undertext (*.srt)</translation>
    </message>
    <message>
        <source>Failed to extract stream %1:
%2</source>
        <translation>Det gick inte att extrahera ström %1:
%2</translation>
    </message>
    <message>
        <source>Stream %1 extracted to:
%2</source>
        <translation>Ström %1 extraherades till:
%2</translation>
    </message>
    <message>
        <source>Select Video</source>
        <translation>Välj video</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.avi)</source>
        <translation>Videor (*.mp4 *.mkv *.avi)</translation>
    </message>
    <message>
        <source>Failed to remove subtitles: </source>
        <translation>Det gick inte att ta bort undertexterna: </translation>
    </message>
    <message>
        <source>FFmpeg error: </source>
        <translation>FFmpeg-fel: </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Subtitles removed. Output: </source>
        <translation>Undertexterna har tagits bort. Utdata: </translation>
    </message>
    <message>
        <source>Video conversion completed!</source>
        <translation>Videokonverteringen är klar!</translation>
    </message>
    <message>
        <source>No output directory available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Would you like to open the output directory?</source>
        <translation>Vill du öppna utdatamappen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Conversion Failed</source>
        <translation>Konverteringen misslyckades</translation>
    </message>
    <message>
        <source>Conversion failed.

Please check your input and try again.</source>
        <translation>Konverteringen misslyckades.

Kontrollera indata och försök igen.</translation>
    </message>
    <message>
        <source>No output directory selected.</source>
        <translation>Ingen utdatamapp har valts.</translation>
    </message>
    <message>
        <source>Open Output Directory?</source>
        <translation>Öppna målmappen?</translation>
    </message>
    <message>
        <source>Would you like to open the output directory to manage files?</source>
        <translation>Vill du öppna målmappen för att hantera filerna?</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Välj videofil</translation>
    </message>
    <message>
        <source>Selected File</source>
        <translation>Vald fil</translation>
    </message>
    <message>
        <source>Input file selected:
</source>
        <translation>Vald indatafil:
</translation>
    </message>
    <message>
        <source>Please select an input file first!</source>
        <translation>Välj först en indatafil!</translation>
    </message>
    <message>
        <source>Select Output File</source>
        <translation>Välj utdatafil</translation>
    </message>
    <message>
        <source>Output file set to:
</source>
        <translation>Utdatafilen är:
</translation>
    </message>
    <message>
        <source>Select Video Directory</source>
        <translation>Välj videomapp</translation>
    </message>
    <message>
        <source>Selected Directory</source>
        <translation>Vald mapp</translation>
    </message>
    <message>
        <source>You selected: </source>
        <translation>Du valde: </translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Mappfel</translation>
    </message>
    <message>
        <source>Could not create output directory:
%1</source>
        <translation>Kunde inte skapa utdatamappen:
%1</translation>
    </message>
    <message>
        <source>Import Subtitles File</source>
        <translation>Importera undertextfil</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;All Files (*)</source>
        <translation>Undertextfiler (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;Alla filer (*)</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Ogiltig fil</translation>
    </message>
    <message>
        <source>Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks,and .aqt subtitle files are supported, and some .txt files </source>
        <translation>Endast undertextfiler av typen .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks och .aqt samt vissa .txt-filer stöds </translation>
    </message>
    <message>
        <source>No Video Selected</source>
        <translation>Ingen video vald</translation>
    </message>
    <message>
        <source>Please select an input video first.</source>
        <translation>Välj först en indatavideo.</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <source>A subtitle file with the same name already exists in the video directory:
%1

Please rename or remove it before importing.</source>
        <translation>En undertextfil med samma namn finns redan i videons mapp:
%1

Byt namn på den eller ta bort den innan du importerar.</translation>
    </message>
    <message>
        <source>Subtitles Imported</source>
        <translation>Undertexter importerade</translation>
    </message>
    <message>
        <source>Subtitles file successfully imported:
%1</source>
        <translation>Undertextfilen har importerats:
%1</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Kopieringen misslyckades</translation>
    </message>
    <message>
        <source>Could not copy the subtitle file.
Please check file permissions or disk space.</source>
        <translation>Undertextfilen kunde inte kopieras.
Kontrollera filbehörigheterna eller diskutrymmet.</translation>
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
        <translation>Välj undertextfil att redigera</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</source>
        <translation>Undertextfiler (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</translation>
    </message>
    <message>
        <source>Open Subtitles</source>
        <translation>Öppna undertexter</translation>
    </message>
    <message>
        <source>The subtitle file “%1” does not exist or is not a regular file.</source>
        <translation>Undertextfilen ”%1” finns inte eller är inte en vanlig fil.</translation>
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
        <translation>Välj mapp för miniatyrbilder</translation>
    </message>
    <message>
        <source>Thumbnail not found: %1</source>
        <translation>Miniatyrbilden hittades inte: %1</translation>
    </message>
    <message>
        <source>Select Video Player Executable</source>
        <translation>Välj videospelarens körbara fil</translation>
    </message>
    <message>
        <source>Executable files (*)</source>
        <translation>Körbara filer (*)</translation>
    </message>
    <message>
        <source>No Player Selected</source>
        <translation>Ingen spelare vald</translation>
    </message>
    <message>
        <source>No video player was chosen.</source>
        <translation>Ingen videospelare valdes.</translation>
    </message>
    <message>
        <source>Select Video Player</source>
        <translation>Välj videospelare</translation>
    </message>
    <message>
        <source>Installed Video‐Capable Applications:</source>
        <translation>Installerade program som kan spela video:</translation>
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
        <translation>Välj video att spela</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;All Files (*)</source>
        <translation>Videofiler (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;Alla filer (*)</translation>
    </message>
    <message>
        <source>You have not set a default video player yet.
Go to Custom → Select Video Player and choose one first.</source>
        <translation>Du har inte angett någon standardvideospelare ännu.
Gå till Anpassad → Välj videospelare och välj en först.</translation>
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
        <translation>Välj anpassad spelare</translation>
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
        <translation>Välj förinställning</translation>
    </message>
    <message>
        <source>Choose a preset for Screen %1 or select Custom</source>
        <translation>Välj en förinställning för skärm %1 eller välj Anpassad</translation>
    </message>
    <message>
        <source>Select Display</source>
        <translation>Välj skärm</translation>
    </message>
    <message>
        <source>Select display for Screen %1</source>
        <translation>Välj skärm för skärm %1</translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation>X-förskjutning</translation>
    </message>
    <message>
        <source>Enter X offset for Screen %1 (detected: %2)</source>
        <translation>Ange X-förskjutning för skärm %1 (upptäckt: %2)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Enter width for Screen %1 (detected: %2)</source>
        <translation>Ange bredd för skärm %1 (upptäckt: %2)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Enter height for Screen %1 (detected: %2)</source>
        <translation>Ange höjd för skärm %1 (upptäckt: %2)</translation>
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
        <translation>Hjälptext</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Help text :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>