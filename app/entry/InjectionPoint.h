#pragma once
// An injection point: one current implementation of an interface for the
// whole program, replaceable for a scope. The program installs the
// implementations that reach the screen and the desktop at start; tests
// install recorders. Scopes end in the reverse order of their start.
//
//   using Launchers = InjectionPoint<Launcher>;
//   Launchers::Scope scope(recorder);     // recorder is current until scope ends
//   if (Launcher* l = Launchers::Current()) ...

namespace kestro {

template <class Interface> class InjectionPoint {
public:
    // nullptr when none is installed.
    static Interface* Current() { return current_; }
    // Makes an implementation current (nullptr: none); returns the previous one.
    static Interface* Set(Interface* implementation)
    {
        Interface* previous = current_;
        current_ = implementation;
        return previous;
    }

    class Scope {
    public:
        explicit Scope(Interface& implementation) : previous_(Set(&implementation)) { }
        ~Scope() { Set(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Interface* previous_;
    };

private:
    static inline Interface* current_ = nullptr;
};

} // namespace kestro
