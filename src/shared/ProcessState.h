#pragma once

#include <QHash>
#include <QString>
#include <functional>

// What the shared layer keeps for the whole process, readable whole so that
// a caller that changes it for a while can put it back as it was: the
// source of the logs' user (setLogUserSource), the source of the server
// ini (setServerIniSource) and the settings set in place of the program
// ini's (setSettingValue, setProgramIni).

namespace shared {

std::function<int()> logUserSource();
std::function<QString()> serverIniSource();

struct SettingOverrides {
    QHash<QString, QString> values;
    QString programIni;  // empty: the ini beside the executable
};
SettingOverrides settingOverrides();
void setSettingOverrides(const SettingOverrides& overrides);

}  // namespace shared
