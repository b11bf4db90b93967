/*
 * Sets up the stage, which asks script_for() for the script of a movie's class, and loads the
 * start movie.
 */
#include "course/app.h"

#include "course/scripts.h"
#include "course/start/start_tables.h"
#include "platform/advertising/local_provider.h"

namespace woodshed::course {

App::App(Host host, Options options)
    : m_options(std::move(options)),
      m_stage(
          std::move(host),
          [this](std::string_view movie_path, std::string_view class_name) {
              return script_for(movie_path, class_name, {*m_options.advertising, m_options.trace});
          }),
      m_start(&m_stage.root().add_child(std::make_unique<Loader>())) {
    // The local provider needs the stage, and the scripts need a provider, so loading comes last.
    if (!m_options.advertising) {
        m_options.advertising = std::make_unique<LocalProvider>(m_stage);
    }
    m_start->load(std::string{start_movie});
}

}  // namespace woodshed::course
