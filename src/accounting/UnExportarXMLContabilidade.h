#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The month's NF-e XML of one own company for its accountant: the
// authorised documents, their events and voided ranges, and the denied
// documents from the NF-e backup folders, packed into one zip under
// "Contabil" in the program's folder; and, when asked, the outbox file that
// mails it to the accounting office.

namespace accounting {

struct ExportacaoXMLContabil {
    int idEmpresa = 0;
    QString competencia;  // "mmyyyy"
    bool enviarEmail = false;
};

struct ResultadoXMLContabil {
    QString arquivo;      // the archive written
    QString caixaSaida;   // the outbox file written, empty without e-mail
    int quantidade = 0;   // files packed
};

// The files of the month in the two folders, each folder's top level only,
// names matching "*-procNFe.xml", "*-procEventoNFe.xml", "*-procInutNFe.xml"
// (authorised) and "*-den.xml" (denied), in name order.
QStringList ArquivosXMLContabil(const QString& pastaAutorizados, const QString& pastaDenegados);

// "XML NFe Emitidas yyyy-mm <company>.zip".
QString NomeArquivoXMLContabil(const QString& competencia, const QString& nomeEmpresa);

// The NF-e e-mail of a person: the first contact with ST_EMAIL_NFE = "S".
QString RetornaEmailNFe(int idPessoa);

// The body of the accountant's message.
QString CorpoEmailContabilidade();

// The whole run, refusing with its message (warning icon) anything it
// cannot do before any file: no company, a month that is not "mmyyyy", with
// e-mail an office or an e-mail missing (the office's or the company's) or
// not one plain address; a missing folder; no file ("Não existem arquivos
// para serem exportados!"); a file missing or unreadable when packed (named,
// no archive left). `passo` gets the files packed and their total.
ResultadoXMLContabil ExportaXMLContabilidade(const ExportacaoXMLContabil& e,
                                             const std::function<void(int, int)>& passo = {});

}  // namespace accounting
