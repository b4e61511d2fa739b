#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <memory>

namespace backend {

// A client's stream of bytes, with or without TLS. Being one type, it spares the build a second
// copy of Beast. The names in lower case are those that Asio and Beast call.
class Line {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;

    Line(Socket accepted, boost::asio::ssl::context* tlsContext)
        : socket(std::make_unique<Socket>(std::move(accepted))),
          tls(tlsContext ? std::make_unique<Tls>(*socket, *tlsContext) : nullptr) {}

    template <typename Handler>
    void Handshake(Handler handler) {
        if (tls) {
            tls->async_handshake(Tls::server, std::move(handler));
        } else {
            handler(boost::system::error_code());
        }
    }

    // Fails whatever is pending.
    void Close() {
        boost::system::error_code alreadyClosed;
        socket->close(alreadyClosed);
    }

    executor_type get_executor() { return socket->get_executor(); }

    template <typename Buffers, typename Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (tls) {
            tls->async_read_some(buffers, std::forward<Handler>(handler));
        } else {
            socket->async_read_some(buffers, std::forward<Handler>(handler));
        }
    }

    template <typename Buffers, typename Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls) {
            tls->async_write_some(buffers, std::forward<Handler>(handler));
        } else {
            socket->async_write_some(buffers, std::forward<Handler>(handler));
        }
    }

    friend void beast_close_socket(Line& line) { line.Close(); }

    template <typename Handler>
    friend void async_teardown(boost::beast::role_type role, Line& line, Handler&& handler) {
        boost::beast::websocket::async_teardown(role, *line.socket, std::forward<Handler>(handler));
    }

private:
    using Tls = boost::asio::ssl::stream<Socket&>;

    std::unique_ptr<Socket> socket;  // stays in place for `tls` when the line is moved
    std::unique_ptr<Tls> tls;
};

}  // namespace backend
