#include "utils/media_row.h"

#include "utils/json_utils.h"
#include "utils/record_db.h"

QJsonObject describe_media(const QString& path, media_type type)
{
    QJsonObject extend{{media_key::type, type}};
    QString size_text;
    if (type == media_picture) {
        file_utils::get_file_size_text(path, size_text);
    } else {
        int duration = 0;
        file_utils::get_media_info(path, size_text, duration);
        extend.insert(media_key::duration, duration);
    }
    extend.insert(media_key::size, size_text);

    if (type == media_video) {
        // Without a cover the library shows the placeholder.
        const QString cover = file_utils::cover_path(path);
        extend.insert(media_key::cover, file_utils::get_video_cover(path, cover) ? cover : QString());
    }
    return extend;
}

QJsonObject register_media(const QString& path, media_type type)
{
    const QString extend = json_object_to_string(describe_media(path, type));
    record_db::instance()->insert_media(path, extend);
    return {{"record_path", path}, {"extend", extend}};
}
