"""A Socket.IO server that is not ours, for the client's test. Takes a port (0 for any), prints the
one that it listens on, and runs until its input closes."""

import asyncio
import socket
import sys

import socketio
from aiohttp import web

server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=1, ping_timeout=600)


@server.on("ask")
async def ask(client, payload):
    await server.emit("answer", {"asked": payload}, to=client)
    return "noted"


async def main():
    application = web.Application()
    server.attach(application)
    runner = web.AppRunner(application)
    await runner.setup()
    listener = socket.create_server(("127.0.0.1", int(sys.argv[1])))
    await web.SockSite(runner, listener).start()
    print(listener.getsockname()[1], flush=True)
    await asyncio.to_thread(sys.stdin.read)


asyncio.run(main())
