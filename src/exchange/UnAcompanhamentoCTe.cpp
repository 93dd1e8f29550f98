#include "exchange/UnConfiguracoesEstacao.h"
#include "exchange/UnAcompanhamentoCTe.h"

#include "exchange/UnCTe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"
#include "platform/db/Keys.h"
#include "shared/UnDatas.h"
#include "shared/UnMsg.h"
#include "shared/UnPastaServidor.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

using namespace platform::db;

namespace {

const QString kNamespaceCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

struct EventoCTe {
    QString chave;  // "CTe" + 44 digits
    QString tpAmb, tpEmis, protocolo, cnpj;
};

QString opcaoAcompCTe(Transaction& tr, const Field& id)
{
    if (id.isNull())
        return QString();
    return scalarOr<QString>(tr, QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_opcao_tabela = :id"),
                             {{"id", id.asInteger()}}, QString())
        .trimmed();
}

// What both requests carry: the stored key, the issuing settings and the
// emitter's CNPJ (checked by VerificarEmitenteCTe).
EventoCTe leEventoCTe(Transaction& tr, int idCte)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 cte.id_empresa_cte, ret.cd_chave_acesso_cte, ret.id_ambiente_cte,"
                                           " ret.id_forma_emissao_cte, ret.no_protocolo_cte"
                                           " from mov_cte cte inner join mov_cte_ret ret on (ret.id_cte = cte.id_cte)"
                                           " where cte.id_cte = :id order by ret.id_cte_ret"),
                            {{"id", idCte}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("O CT-e não foi calculado: não há registro de emissão."));
    EventoCTe e;
    e.chave = r["cd_chave_acesso_cte"].asString().trimmed();
    static const QRegularExpression chave(QStringLiteral("^CTe[0-9]{44}$"));
    if (!chave.match(e.chave).hasMatch())
        platform::ui::refuse(QStringLiteral("O CT-e ainda não tem chave de acesso."));
    e.tpAmb = opcaoAcompCTe(tr, r["id_ambiente_cte"]);
    e.tpEmis = opcaoAcompCTe(tr, r["id_forma_emissao_cte"]);
    if (e.tpAmb.isEmpty() || e.tpEmis.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o ambiente e a forma de emissão do CT-e nas Configurações Gerais do sistema."));
    e.protocolo = r["no_protocolo_cte"].asString().trimmed();
    e.cnpj = exchange::VerificarEmitenteCTe(tr, r["id_empresa_cte"].asInteger());
    return e;
}

QString gravaRequisicaoCTe(Transaction& tr, const EventoCTe& e, const QString& sufixo, const QStringList& linhas)
{
    const QString pasta = exchange::RetornaPastaCTe(1, exchange::RetornaCaminhoRaizCTe(tr), e.cnpj);
    if (pasta.isEmpty())
        platform::ui::refuse(QStringLiteral("Favor informar a Pasta para Controle de CT-e nas Configurações Gerais do sistema"),
                             platform::ui::Icon::Error);
    const QString caminho = platform::joinPath(pasta, e.chave + sufixo);
    QString erro;
    if (!platform::writeFileNoFollow(caminho, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &erro))
        throw std::runtime_error(erro.toStdString());
    return caminho;
}

QString numeroTarefaCTe(int numero) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(numero); }

}  // namespace

namespace exchange {

bool IniciarMonitorCTe()
{
    if (MonitorNFeLigado())
        return true;
    platform::ui::messageBox(MensagemMonitorDesligado(QStringLiteral("CTe")),
                             platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Atenção"));
    return false;
}

QString GerarConsultaSituacaoCTe(Transaction& tr, int idCte)
{
    const EventoCTe e = leEventoCTe(tr, idCte);
    return gravaRequisicaoCTe(tr, e, QStringLiteral("-ped-sit.xml"),
                              {QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
                               QStringLiteral("<consSitCTe xmlns=\"%1\" versao=\"4.00\">").arg(kNamespaceCTe),
                               QStringLiteral("<tpAmb>%1</tpAmb>").arg(e.tpAmb), QStringLiteral("<xServ>CONSULTAR</xServ>"),
                               QStringLiteral("<tpEmis>%1</tpEmis>").arg(e.tpEmis), QStringLiteral("<chCTe>%1</chCTe>").arg(e.chave.mid(3)),
                               QStringLiteral("</consSitCTe>")});
}

QString GerarCancelamentoCTe(Transaction& tr, int idCte)
{
    const EventoCTe e = leEventoCTe(tr, idCte);
    static const QRegularExpression protocolo(QStringLiteral("^[0-9]{15}$"));
    if (!protocolo.match(e.protocolo).hasMatch())
        platform::ui::refuse(QStringLiteral("O CT-e não tem protocolo de autorização: só um CT-e autorizado pode ser cancelado."));
    const QString chave = e.chave.mid(3);
    return gravaRequisicaoCTe(
        tr, e, QStringLiteral("-ped-eve.xml"),
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
         QStringLiteral("<eventoCTe versao=\"4.00\" xmlns=\"%1\">").arg(kNamespaceCTe),
         QStringLiteral("<infEvento Id=\"ID110111") + chave + QStringLiteral("001\">"), QStringLiteral("<cOrgao>%1</cOrgao>").arg(chave.left(2)),
         QStringLiteral("<tpAmb>%1</tpAmb>").arg(e.tpAmb), QStringLiteral("<CNPJ>%1</CNPJ>").arg(e.cnpj),
         QStringLiteral("<chCTe>%1</chCTe>").arg(chave),
         QStringLiteral("<dhEvento>%1</dhEvento>").arg(DataHoraRede()),
         QStringLiteral("<tpEvento>110111</tpEvento>"), QStringLiteral("<nSeqEvento>1</nSeqEvento>"),
         QStringLiteral("<detEvento versaoEvento=\"4.00\">"), QStringLiteral("<evCancCTe>"),
         QStringLiteral("<descEvento>Cancelamento</descEvento>"), QStringLiteral("<nProt>%1</nProt>").arg(e.protocolo),
         QStringLiteral("<xJust>Erro no preenchimento do CT-e</xJust>"), QStringLiteral("</evCancCTe>"), QStringLiteral("</detEvento>"),
         QStringLiteral("</infEvento>"), QStringLiteral("</eventoCTe>")});
}

QString RetornaPastaBackupCTe(const QString& cnpj, const QString& mes)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(cnpj).hasMatch() || !digitos.match(mes).hasMatch())
        return QString();
    const QString base = RetornaPastaDadosServidor();
    if (base.isEmpty())
        return QString();
    const QString backup = platform::joinPath(platform::nativePath(base), QStringLiteral("Backup CTe"));
    const QString empresa = platform::joinPath(backup, cnpj);
    const QString autorizados = platform::joinPath(empresa, QStringLiteral("Autorizados"));
    const QString pasta = platform::joinPath(autorizados, mes);
    if (!QDir().mkpath(pasta))
        return QString();
    return pasta + QDir::separator();
}

bool ImprimirCTe(Transaction& tr, int idCte)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 emp.no_cnpj_cpf, ret.cd_chave_acesso_cte, cte.dt_emissao_cte from mov_cte cte"
                                           " inner join mov_cte_ret ret on (ret.id_cte = cte.id_cte)"
                                           " inner join cad_pessoa emp on (emp.id_pessoa = cte.id_empresa_cte)"
                                           " where cte.id_cte = :id order by ret.id_cte_ret"),
                            {{"id", idCte}});
    const QString cnpj = r.eof() ? QString() : r[0].asString().trimmed();
    const QString chave = r.eof() ? QString() : r[1].asString().trimmed();
    const QString pasta = r.eof() ? QString() : RetornaPastaBackupCTe(cnpj, r[2].asDate().toString(QStringLiteral("yyyyMM")));
    const QString arquivo = pasta + chave + QStringLiteral("-procCTe.xml");
    if (pasta.isEmpty() || chave.isEmpty() || !QFileInfo(arquivo).isFile()) {
        platform::ui::messageBox(QStringLiteral("O arquivo de CTe \"") + arquivo + QStringLiteral(" não foi encontrado.\nNão pode imprimir o CTe."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Atenção"));
        return false;
    }
    return impressoraDANFE().imprime({QStringLiteral("ARQUIVO=") + arquivo, QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A"),
                                      QStringLiteral("CONFIGURACAO=") + cnpj});
}

int BaixarFinanceiroCTeCancelado(Transaction& tr, int idCte)
{
    const int recebidas = scalarOr<int>(tr, QStringLiteral("select count(*) from mov_financeiro where id_cte = :id and dt_baixa is not null"
                                                           " and vl_baixa > 0"),
                                        {{"id", idCte}}, 0);
    if (recebidas > 0)
        MostraMensagemConfirmar(QStringLiteral("O valor deste frete já foi recebido. Solicitar ao depto financeiro para fazer o devido "
                                               "acerto financeiro com o cliente."));
    const int noBanco = scalarOr<int>(tr, QStringLiteral("select count(*) from mov_financeiro where id_cte = :id and dt_baixa is null"
                                                         " and vl_baixa > 0 and dt_edi_remessa is not null"),
                                      {{"id", idCte}}, 0);
    if (noBanco > 0)
        MostraMensagemConfirmar(QStringLiteral("O boleto de cobrança deste frete já foi enviado ao banco. Solicitar ao depto financeiro "
                                               "para fazer a baixa deste título no sistema do banco."));
    return exec(tr,
                QStringLiteral("update mov_financeiro set vl_outras_reducoes = coalesce(vl_outras_reducoes, 0) + coalesce(vl_baixa, 0),"
                               " vl_baixa = 0, dt_baixa = ") + shared::hojeSql() + QStringLiteral(", ds_observacao = :obs"
                               " where id_cte = :id and dt_baixa is null and dt_edi_remessa is null"),
                {{"obs", QStringLiteral(" O CT-e correspondente foi cancelado")}, {"id", idCte}});
}

void AvisarCancelamentoCTe(Transaction& tr, int idCte, int idUsuario)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 tno.st_avisar_cancela, cte.no_doc_cte, iif(mf.id_tp_pagto = -12 or ")
                                + finance::condicaoFormaPagtoBoleto(QStringLiteral("mf.id_tp_pagto"))
                                + QStringLiteral(", 1, 0) from mov_cte cte"
                                           " inner join tab_nat_operacao tno on (tno.id_nat_operacao = cte.id_nat_operacao_cte)"
                                           " left join mov_financeiro mf on (mf.id_cte = cte.id_cte)"
                                           " where cte.id_cte = :id order by mf.id_financeiro"),
                            {{"id", idCte}});
    if (r.eof() || r[0].asString().trimmed() != QLatin1String("S"))
        return;
    const QString numero = numeroTarefaCTe(r[1].asInteger());
    IncluirTarefaAviso(tr, QStringLiteral("Baixa das Parcelas no Financeiro ref. CT-e ") + numero + QLatin1Char('.'),
                       QStringLiteral("O documento indicado foi cancelado e foram baixadas com valor zero as parcelas do financeiro que "
                                      "estavam pendentes de pagamento e ainda não remetidas ao banco. As demais parcelas não foram "
                                      "alteradas."),
                       idUsuario);
    // The first installment's form: a boleto (the installed form or one the
    // firm registers) or -12.
    if (!r[2].isNull() && r[2].asInteger() == 1)
        IncluirTarefaAviso(tr, QStringLiteral("Baixar Títulos no Banco Ref. CT-e ") + numero + QLatin1Char('.'),
                           QStringLiteral("O documento indicado foi cancelado e precisa dar baixa dos títulos no banco."), idUsuario);
}

bool IncluirTarefaAviso(Transaction& tr, const QString& titulo, const QString& detalhe, int idUsuario)
{
    // The title is found as written: position, not a LIKE pattern, so "%"
    // or "_" in it match only themselves.
    if (scalarOr<int>(tr, QStringLiteral("select count(*) from tab_tarefa where position(:t in ds_tarefa) > 0"), {{"t", titulo}}, 0) > 0)
        return false;
    const int id = int(nextKey(tr, keyGeneratorOf(tr, QStringLiteral("TAB_TAREFA"))));
    exec(tr,
         QStringLiteral("insert into tab_tarefa (ID_TAREFA, ID_USUARIO_CRIACAO, ID_PESSOA, ID_USUARIO_AVISO, ID_USUARIO_CONCLUSAO,"
                        " ID_USUARIO_INICIO, DS_TAREFA, ST_COMERCIAL, ST_OPERACIONAL, ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_COMPRAS,"
                        " DH_CRIACAO, DT_AVISO, DH_INICIO, DH_CONCLUSAO, ID_NF_COMERCIO, TX_DETALHE)"
                        " values (:id, :usuario, null, null, null, null, :titulo, 'N', 'N', 'N', 'S', 'N', ") + shared::agoraSql() + QStringLiteral(","
                        " ") + shared::agoraSql() + QStringLiteral(", null, null, null, :detalhe)"),
         {{"id", id}, {"usuario", idUsuario}, {"titulo", titulo}, {"detalhe", detalhe}});
    return true;
}

}  // namespace exchange
