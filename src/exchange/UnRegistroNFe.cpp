#include "exchange/UnRegistroNFe.h"

#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"

#include <QFileInfo>

using namespace platform::db;

namespace exchange {

namespace {

const QString kColunasRegistroNFe = QStringLiteral(
    "select nfe.id_nf_comercio, nfe.id_ambiente_nfe, amb.ds_opcao_tabela as DS_AMBIENTE_NFE, nfe.id_finalidade_nfe, "
    "fin.ds_opcao_tabela as DS_FINALIDADE_NFE, nfe.cd_chave_acesso_nfe, nfe.cd_st_recebto_nfe, nfe.dh_recebto_nfe, "
    "nfe.cd_st_lote_nfe, nfe.dh_processa_nfe, nfe.no_protocolo_nfe, nfe.cd_st_nfe, nfe.dh_cancel_nfe, nfe.no_prot_cancel_nfe, "
    "nfe.cd_st_cancel_nfe, nfe.id_motivo_cancel_nfe, can.ds_opcao_tabela as DS_MOTIVO_CANCELAMENTO from mov_nfe nfe "
    "inner join tab_opcao_tabela amb on (amb.id_opcao_tabela = nfe.id_ambiente_nfe) "
    "inner join tab_opcao_tabela fin on (fin.id_opcao_tabela = nfe.id_finalidade_nfe) "
    "left join tab_opcao_tabela can on (can.id_opcao_tabela = nfe.id_motivo_cancel_nfe)");

// The file the backup keeps of the NF-e, case ignored in its name.
bool xmlNoBackup(const QString& chave, bool autorizada)
{
    try {
        const QString pasta = CaminhoPastaBackupNFe(chave.mid(9, 14), QStringLiteral("20") + chave.mid(5, 4), !autorizada);
        return QFileInfo(ArquivoNFe(pasta, chave + (autorizada ? QStringLiteral("-procNFe.xml") : QStringLiteral("-den.xml"))))
            .isFile();
    } catch (const std::runtime_error&) {
        // A key that names no folder of the backup has no file there.
        return false;
    }
}

}  // namespace

QString SqlRegistroNFe() { return kColunasRegistroNFe + QStringLiteral(" order by nfe.id_nf_comercio"); }

QString SqlRecuperacaoNFe()
{
    return kColunasRegistroNFe
           + QStringLiteral(" left join mov_nf_comercio mc on (mc.id_nf_comercio = nfe.id_nf_comercio) where "
                            "nfe.cd_chave_acesso_nfe is not null and nfe.cd_st_nfe in (100, 110, 205, 301, 302) and "
                            "mc.id_nf_comercio is null and nfe.id_ambiente_nfe = -262 order by nfe.id_nf_comercio");
}

QList<NFeSemXML> NFeSemXMLBackup(Transaction& tr, const QDate& inicio, const QDate& fim, int idEmpresa, int* lidas)
{
    QList<NFeSemXML> r;
    int n = 0;
    QString sql = QStringLiteral("select nfe.cd_chave_acesso_nfe, nfe.cd_st_nfe from mov_nfe nfe inner join mov_nf_comercio mc on "
                                 "(mc.id_nf_comercio = nfe.id_nf_comercio) inner join cad_pessoa pe on (pe.id_pessoa = "
                                 "mc.id_destinatario_remetente) where nfe.id_ambiente_nfe = -262 and nfe.cd_chave_acesso_nfe is "
                                 "not null and nfe.cd_st_nfe in (100, 110, 205, 301, 302, 303) and mc.dt_emissao between :inicio "
                                 "and :fim");
    Params p = {{"inicio", inicio}, {"fim", fim}};
    if (idEmpresa > 0) {
        sql += QStringLiteral(" and mc.id_empresa = :empresa");
        p.push_back({QStringLiteral("empresa"), idEmpresa});
    }
    sql += QStringLiteral(" order by nfe.cd_chave_acesso_nfe");
    QList<QPair<QString, bool>> notas;
    for (Rows l = stream(tr, sql, p); !l.eof(); l.next())
        notas.append({l[0].asString().trimmed(), l[1].asInteger() == 100});
    if (!notas.isEmpty())
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha ..."),
                        QStringLiteral("Aguarde o processamento..."), 0, int(notas.size()));
    for (const auto& [chave, autorizada] : notas) {
        ++n;
        IncrementaProgresso();
        if (xmlNoBackup(chave, autorizada))
            continue;
        r.append({chave.mid(9, 14), autorizada ? QStringLiteral("Autorizados") : QStringLiteral("Denegados"),
                  QStringLiteral("20") + chave.mid(5, 4), chave.mid(3)});
    }
    if (lidas)
        *lidas = n;
    return r;
}

QString ArquivoPlanilhaXMLNFe(const QString& nomePlanilha)
{
    return shared::workbookPath(platform::programFolder(), nomePlanilha.trimmed());
}

void GravaPlanilhaXMLNFe(const QString& caminho, const QString& nomePlanilha, const QList<NFeSemXML>& linhas)
{
    namespace wb = platform::workbook;
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet(nomePlanilha.trimmed().left(31));
    wb::CellFormat negrito;
    negrito.bold = true;
    const QStringList cabecalho = {QStringLiteral("Emitente"), QStringLiteral("Situação"), QStringLiteral("Emissão"),
                                   QStringLiteral("Chave de Acesso")};
    for (int c = 0; c < cabecalho.size(); ++c)
        s.writeText(0, c, cabecalho[c], negrito);
    // Text cells keep the digits as written, as the leading apostrophe did.
    int linha = 1;
    for (const NFeSemXML& n : linhas) {
        s.writeText(linha, 0, n.cnpj);
        s.writeText(linha, 1, n.situacao);
        s.writeText(linha, 2, n.emissao);
        s.writeText(linha, 3, n.chave);
        ++linha;
    }
    s.fitColumns();
    w.close();
}

}  // namespace exchange
