#pragma once

#include <QDateTime>
#include <QString>

namespace platform::db {
class Transaction;
}  // namespace platform::db

// The SMS batch file: one line per mobile phone of the selected persons
// (cad_pessoa.st_selecionado = "S") in the upload layout of the SMS
// provider's portal, written in the folder "ZEnvia" beside the program.
// The text, the area code and the sender are remembered in tab_parametro.

namespace people {

struct DadosSMS {
    QString texto;      // at most 160 characters with the sender
    QString area;       // the user's area code (2 digits)
    QString arquivo;    // the file's name, without ".csv"
    QString remetente;
};

// The three remembered settings (empty when never stored).
DadosSMS LeParametrosSMS(platform::db::Transaction& tr);
int ContaPessoasSelecionadasSMS(platform::db::Transaction& tr);
// "Dados para envio de SMS dd-mm-yyyy hh-mm-ss".
QString NomeArquivoSMSPadrao(const QDateTime& agora);
// "Existem atualmente <n> pessoas selecionadas."
QString TextoPessoasSelecionadas(int n);

// The phone as the portal takes it ("55", area code and number), or empty
// when it is no mobile phone or too short.
QString NormalizaCelularSMS(const QString& fone, const QString& area);

// The checks before the file, in order; a refusal names what is missing.
// `campo` tells which field the focus goes to (0 selection, 1 text, 2 area,
// 3 file name).
void ValidaDadosSMS(platform::db::Transaction& tr, const DadosSMS& dados, int* campo = nullptr);

// Writes "<folder>/ZEnvia/<name>.csv" anew (Latin-1 lines ended by CR LF,
// "phone;text;person code#contact;sender") and stores the settings. The
// file's path.
QString GeraArquivoSMS(platform::db::Transaction& tr, const DadosSMS& dados, int* linhas = nullptr);

}  // namespace people
