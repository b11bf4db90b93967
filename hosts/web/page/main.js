import loadModule from "woodshed";

import { Clock } from "./clock.js";
import { download } from "./download.js";
import { listenForInput } from "./input.js";
import { Loop } from "./loop.js";
import { Recording } from "./recording.js";
import { keepSharp } from "./screen.js";
import { Speaker } from "./speaker.js";

const assets = new URL("assets/", import.meta.url);

/** Runs the app on `canvas`. Resolves when the start screen is there; rejects if it cannot be. */
export async function start(canvas) {
  const { Player } = await loadModule();
  const speaker = new Speaker(() => clock.now);
  const clock = new Clock(speaker);
  let lastFetch;

  // What page_services.cpp calls.
  const services = {
    fetch(file, ticket) {
      lastFetch = download(new URL(file, assets))
        .catch(() => null)
        .then((contents) => loop.turn(performance.now(), () => player.deliver(ticket, contents)));
    },
    openRecording: (file) => new Recording(new URL(file, assets), speaker),
    openTab: (address) => void open(new URL(address, assets), "_blank", "noopener"),
  };

  const player = new Player(services, canvas.getContext("2d", { alpha: false }));
  const loop = new Loop(player, clock);

  await lastFetch;
  if (!player.isShown()) {
    throw new Error("The start movie could not be loaded.");
  }
  keepSharp(canvas, player);
  listenForInput(canvas, player, loop);
}
