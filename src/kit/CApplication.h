#pragma once

// The application object of the GUI: one per process, created before any window. Creating it starts
// Qt and then puts the C library's numeric locale back to "C", because the database layer writes
// numbers with printf and reads them with strtod.
class CApplication {
public:
    CApplication(int argc, char** argv);
    virtual ~CApplication();
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    static CApplication* Instance();
    // Runs the event loop until Quit; returns the exit code.
    int Run();
    void Quit(int code = 0);
    // Handles the events that are waiting (and the windows closed meanwhile) and returns.
    static void ProcessEvents();

    // Called once by the program after the application exists, before the first window.
    virtual void StartUp() {}

private:
    struct Qt;
    Qt* qt_;
};
