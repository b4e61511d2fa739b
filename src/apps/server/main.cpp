// torchtown-server: serves the backend to several players, and is the operator's way into it.
#include "backend/backend.h"
#include "backend/server/web_server.h"
#include "backend/tree/value.h"
#include "engine/assets/assets.h"
#include "jobs/jobs.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using backend::Backend;

// What the command line fills in, shared by all subcommands. CLI11 and the callbacks hold
// references into it, so it must outlive the parsing. Each subcommand reads only the fields that
// it has options for, besides the common options.
struct Arguments {
    backend::Options options;
    backend::WebServer::Settings network;
    std::string publicUrl;
    std::string path;
    std::string json;
    std::string job;
};

// A variable that is set but empty counts as missing for XDG_DATA_HOME. With only HOME=/srv/town
// the result is /srv/town/.local/share/torchtown-server, and without HOME it starts from the
// working folder.
std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        dataHome && *dataHome ? dataHome
                              : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "torchtown-server";
}

void Serve(Arguments& arguments) {
    // Made before the backend because the public URL may need the port, and with --port 0 only the
    // server can tell which one it got.
    backend::WebServer server(arguments.network);
    const std::string& address = arguments.network.address;
    // Of the two kinds of IP address only IPv6 has colons, and a URL needs brackets around it to
    // tell them from the port's. For ::1 and port 8470 without a certificate, the place is
    // "://[::1]:8470", and with one it begins with "s", which makes "https" and "wss".
    const bool isIpv6 = address.find(':') != std::string::npos;
    // What follows "http" or "ws".
    const std::string place =
        fmt::format("{}://{}:{}", arguments.network.certificate.empty() ? "" : "s",
                    isIpv6 ? "[" + address + "]" : address, server.Port());
    backend::Options& options = arguments.options;
    // Only serving sets these two. The db and job commands keep the defaults.
    options.checkpointApart = true;
    options.syncApart = true;
    options.publicUrl = arguments.publicUrl.empty() ? "http" + place : arguments.publicUrl;
    Backend backend(options);
    // The database's address may hold a password.
    std::cout << "Serving "
              << (options.databaseUrl.empty() ? options.dataFolder.string() : "PostgreSQL")
              << " on ws" << place << std::endl;
    // The move marks the server as used up by this call. The backend, declared later, is destroyed
    // before it.
    std::move(server).Serve(backend);
}

void AddServe(CLI::App& app, Arguments& arguments) {
    CLI::App* serve = app.add_subcommand("serve", "Serve players until interrupted");
    serve->add_option("--listen", arguments.network.address, "The IP address to listen on");
    serve->add_option("--port", arguments.network.port, "The port; 0 takes any free one");
    CLI::Option* certificate = serve->add_option("--certificate", arguments.network.certificate,
                                                 "Speak TLS, with this certificate chain (PEM)");
    CLI::Option* key = serve->add_option("--key", arguments.network.key, "Its private key (PEM)");
    // Each needs the other, so giving just one of them is an error of the command line.
    certificate->needs(key);
    key->needs(certificate);
    serve
        ->add_option("--rate", arguments.network.requestsPerSecond,
                     "The requests a second that one connection may keep up")
        ->check(CLI::PositiveNumber);
    serve
        ->add_option("--threads", arguments.network.threads,
                     "The threads that hold the connections, beside the one for the database")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    serve->add_flag("--populate", arguments.options.populate,
                    "Add the generated players and clubs, unless that has been done");
    serve->add_option("--public-url", arguments.publicUrl, "What links in mails begin with");
    serve->add_option("--outbox", arguments.options.outboxFolder,
                      "Where mails are left (default: outbox in the data folder)");
    serve->add_option("--sendmail", arguments.options.sendmailCommand,
                      "A command that takes each mail instead, such as 'sendmail -t'");
    // Runs within app.parse, once the options have been read, and returns only when the serving
    // ends. What it throws reaches the handlers in main.
    serve->callback([&] { Serve(arguments); });
}

void AddDb(CLI::App& app, Arguments& arguments) {
    CLI::App* db = app.add_subcommand("db", "Read or change the database, also while it is in use");
    // Exactly one of the commands below must follow, so a bare "db" is refused.
    db->require_subcommand(1);
    // The get, set and delete commands share the one path field, which works because only one of
    // them runs. CLI11 owns the command that is returned, and the caller may add to it.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = db->add_subcommand(name, description);
        command->add_option("PATH", arguments.path, "Keys between slashes")->required();
        return command;
    };
    // The Backend lives for this one statement, here and in the other commands, so it is closed
    // again before the callback returns.
    addCommand("get", "Print a node as JSON")->callback([&] {
        std::cout << backend::CompactText(Backend(arguments.options).Get(arguments.path)) << '\n';
    });
    CLI::App* set = addCommand("set", "Replace a node");
    set->add_option("JSON", arguments.json, "The new value")->required();
    set->callback([&] {
        Backend(arguments.options).Set(arguments.path, backend::ParseJson(arguments.json));
    });
    // Removing has no call of its own: a node goes away when null is set in its place.
    addCommand("delete", "Remove a node")->callback([&] {
        Backend(arguments.options).Set(arguments.path, nullptr);
    });
    db->add_subcommand("populate", "Add the generated players and clubs")->callback([&] {
        Backend(arguments.options).Populate();
    });
}

void AddJob(CLI::App& app, Arguments& arguments) {
    CLI::App* job = app.add_subcommand("job", "Run a job now");
    job->add_option("NAME", arguments.job, "rank-lists or pair-clubs")->required();
    job->callback([&] { Backend(arguments.options).RunJob(arguments.job); });
}

}  // namespace

int main(int argc, char** argv) {
    // Standard output is kept for answers.
    spdlog::set_default_logger(spdlog::stderr_logger_st("server"));

    Arguments arguments;
    // The defaults must be in place before the options are added, since CLI11 copies them into the
    // help text at that moment. Parsing then overwrites those that are given.
    arguments.options.dataFolder = DefaultDataFolder();
    arguments.options.seedFolder = engine::Assets::Path("seed");
    arguments.options.jobs = jobs::All();

    CLI::App app("The Torchtown backend", "torchtown-server");
    // Set before the subcommands are added, because they inherit from the app as they are made.
    // The fallthrough lets a common option such as --data also stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    app.set_version_flag("--version", "Torchtown " TORCHTOWN_VERSION);
    app.add_option("--data", arguments.options.dataFolder, "The folder that holds the database");
    app.add_option("--database", arguments.options.databaseUrl,
                   "A postgresql:// address to keep the database at instead");
    app.set_config("--settings", "", "A file of options, as `name = value` lines");
    // A misspelt name in the settings file stops the program instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.add_option("--seed", arguments.options.seedFolder, "The folder of the starting content");
    AddServe(app, arguments);
    AddDb(app, arguments);
    AddJob(app, arguments);

    try {
        // The subcommand's callback runs in here, so this call does the whole work. ParseError is
        // itself a std::exception and must be caught first. Asking for help or the version also
        // arrives as one, and app.exit then prints the text and returns 0.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "torchtown-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
