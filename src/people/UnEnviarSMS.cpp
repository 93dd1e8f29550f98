/*
 * Builds a CSV file of text messages for the marked persons and remembers the settings used.
 * GeraArquivoSMS drives the work: it runs ValidaDadosSMS, passes each phone through
 * NormalizaCelularSMS, writes the file and then stores the settings. LeParametrosSMS reads those
 * settings back for the next use. The functions that touch the database work on the caller's
 * transaction, and GeraArquivoSMS commits it.
 */
#include "people/UnEnviarSMS.h"
#include "platform/core/SharedFile.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using platform::db::Rows;
using platform::db::Transaction;

namespace people {

DadosSMS LeParametrosSMS(Transaction& tr)
{
    DadosSMS d;
    const Rows r = platform::db::firstRow(tr, QStringLiteral("select DS_SMS_TEXTO, CD_SMS_AREA, NM_SMS_REMETENTE from tab_parametro"
                                                             " where id_parametro = 1"));
    if (r.eof())
        return d;
    d.texto = r["DS_SMS_TEXTO"].asString();
    d.area = r["CD_SMS_AREA"].asString().trimmed();
    d.remetente = r["NM_SMS_REMETENTE"].asString();
    return d;
}

int ContaPessoasSelecionadasSMS(Transaction& tr)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from cad_pessoa cp where cp.st_selecionado = 'S'"), {}, 0);
}

QString NomeArquivoSMSPadrao(const QDateTime& agora)
{
    return QStringLiteral("Dados para envio de SMS ") + agora.toString(QStringLiteral("dd-MM-yyyy hh-mm-ss"));
}

QString TextoPessoasSelecionadas(int n) { return QStringLiteral("Existem atualmente %1 pessoas selecionadas.").arg(n); }

// Strips the prefixes from the outside in: trunk zero, country code 55, then a zero that stood
// behind the 55. The digits 5501187654321 become 1187654321 and return as 551187654321.
QString NormalizaCelularSMS(const QString& fone, const QString& area)
{
    QString n = ExtraiDigitos(fone);
    if (n.startsWith(QLatin1Char('0')))
        n.remove(0, 1);
    if (n.startsWith(QLatin1String("55")))
        n.remove(0, 2);
    if (n.startsWith(QLatin1Char('0')))
        n.remove(0, 1);
    if (n.size() < 8)
        return {};
    // Eight or nine digits are a number without area code: 87654321 with area 11 becomes
    // 1187654321. Ten or more are taken to carry their own.
    if (n.size() < 10)
        n = ExtraiDigitos(area) + n;
    n = n.left(11);
    // With a two-digit area code in front, index 2 is the first digit of the number itself.
    // 1133334444 has a 3 there and is dropped as no mobile phone.
    if (n.size() < 3 || !QStringLiteral("789").contains(n.at(2)))
        return {};
    return QStringLiteral("55") + n;
}

void ValidaDadosSMS(Transaction& tr, const DadosSMS& d, int* campo)
{
    // The field number is stored before the refusal, because control does not come back from
    // refuse. The checks therefore stop at the first failure, and *campo stays untouched when all
    // pass.
    auto recusa = [campo](int c, const QString& texto) {
        if (campo)
            *campo = c;
        platform::ui::refuse(texto);
    };
    if (ContaPessoasSelecionadasSMS(tr) == 0)
        recusa(0, QStringLiteral("Selecionar as pessoas para o envio do SMS"));
    if (d.texto.trimmed().isEmpty())
        recusa(1, QStringLiteral("Informe o texto do SMS"));
    // Text and sender share the 160 characters, counted without surrounding blanks: 150 and 15
    // make 165, and the message asks for 5 fewer.
    const int total = int(d.texto.trimmed().size() + d.remetente.trimmed().size());
    if (total > 160)
        recusa(1, QStringLiteral("O tamanho da mensagem excedeu o limite permitido. Reduza %1 caracteres do texto do SMS ou do nome do "
                                 "remetente.")
                      .arg(total - 160));
    // The semicolon separates the fields of the file, so one inside the text would shift the
    // sender and the person's code into other columns.
    if (d.texto.contains(QLatin1Char(';')))
        recusa(1, QStringLiteral("O texto do SMS não pode conter ponto-e-vírgula."));
    if (d.area.trimmed().size() < 2)
        recusa(2, QStringLiteral("Informe o Código de Área"));
    const QString nome = d.arquivo.trimmed();
    if (nome.isEmpty())
        recusa(3, QStringLiteral("Informe o nome do arquivo"));
    // The name stays inside the folder.
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1Char(':')) || nome.startsWith(QLatin1Char('.')))
        recusa(3, QStringLiteral("O nome do arquivo não pode conter \"/\", \"\\\", \":\" nem começar por \".\"."));
}

QString GeraArquivoSMS(Transaction& tr, const DadosSMS& d, int* linhas)
{
    ValidaDadosSMS(tr, d);
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("ZEnvia"));
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), platform::ui::Icon::Error);
    const QString caminho = platform::joinPath(pasta, d.arquivo.trimmed() + QStringLiteral(".csv"));
    QByteArray conteudo;
    int n = 0;
    const QString remetente = d.remetente.trimmed();
    for (Rows r = platform::db::stream(tr, QStringLiteral("select ccp.id_contato_pessoa, ccp.no_fone, cp.cd_pessoa from cad_pessoa cp"
                                                          " inner join cad_contato_pessoa ccp on (ccp.id_pessoa = cp.id_pessoa)"
                                                          " where cp.st_selecionado = 'S' and ccp.no_fone is not null"
                                                          " order by cp.cd_pessoa"));
         !r.eof(); r.next()) {
        // A phone that cannot be normalized is skipped without a message and not counted. If that
        // happens to every phone, an empty file is still written and *linhas is 0.
        const QString fone = NormalizaCelularSMS(r["NO_FONE"].asString(), d.area);
        if (fone.isEmpty())
            continue;
        const QString linha = fone + QLatin1Char(';') + d.texto + QLatin1Char(';') + r["CD_PESSOA"].asString().trimmed()
                              + QLatin1Char('#') + r["ID_CONTATO_PESSOA"].asString().trimmed() + QLatin1Char(';') + remetente;
        conteudo += linha.toLatin1() + "\r\n";
        ++n;
    }
    QString erro;
    // The file comes before the update, so a failed write is refused with the stored settings
    // unchanged.
    if (!platform::writeFileNoFollow(caminho, conteudo, &erro))
        platform::ui::refuse(erro, platform::ui::Icon::Error);
    platform::db::exec(tr,
                       QStringLiteral("update tab_parametro set DS_SMS_TEXTO = :t, CD_SMS_AREA = :a, NM_SMS_REMETENTE = :r"
                                      " where id_parametro = 1"),
                       {{QStringLiteral("t"), d.texto}, {QStringLiteral("a"), d.area.trimmed()}, {QStringLiteral("r"), d.remetente}});
    tr.commitWork();
    if (linhas)
        *linhas = n;
    return caminho;
}

}  // namespace people
