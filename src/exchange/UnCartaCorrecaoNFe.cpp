#include "exchange/UnCartaCorrecaoNFe.h"
#include "platform/core/SharedFile.h"

#include "exchange/UnConsultasNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

using namespace platform::db;

namespace exchange {

namespace {

Transaction& trCarta() { return shared::mainConnection().IBTransaction; }

const char* const kNamespaceCarta = "http://www.portalfiscal.inf.br/nfe";

void recusaCarta(const QString& texto) { platform::ui::refuse(texto, platform::ui::Icon::Warning); }

// The memo's lines joined by CR LF, which the cleaner turns into ";": a letter
// of several lines reaches the authority with its lines apart.
QString linhasCorrecao(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n')).join(QStringLiteral("\r\n"));
}

// Emission type 1 in the parameters, or the refusal given.
void tipoEmissaoNormalCarta(const QString& recusa)
{
    const Rows l = firstRow(trCarta(), QStringLiteral("select tp.id_forma_emissao_nfe, tot.cd_opcao_tabela from tab_parametro tp"
                                                      " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = tp.id_forma_emissao_nfe)"));
    if (l.eof() || l[1].asString().trimmed() != QLatin1String("1"))
        recusaCarta(recusa);
}

QString elementoCarta(int recuo, const char* nome, const QString& valor)
{
    const QString n = QLatin1String(nome);
    return QString(recuo, QLatin1Char(' ')) + QLatin1Char('<') + n + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + n
           + QLatin1Char('>');
}

}  // namespace

QString CondicaoUsoCartaCorrecao()
{
    return QStringLiteral(
        "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e pode ser "
        "utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao esteja relacionado com: "
        "I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, "
        "valor da operacao ou da prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do "
        "destinatario; III - a data de emissao ou de saida.");
}

CartaCorrecao CarregarCartaCorrecao(int idNfComercio)
{
    CartaCorrecao c;
    c.chave = scalarOr<QString>(trCarta(),
                                QStringLiteral("select first 1 cd_chave_acesso_nfe from mov_nfe where id_nf_comercio = :id order by id_nfe desc"),
                                {{"id", idNfComercio}}, QString())
                  .trimmed()
                  .mid(3);
    const Rows l = firstRow(trCarta(),
                            QStringLiteral("select first 1 no_sequencial, ds_correcao, no_protocolo from mov_nfe_correcao"
                                           " where id_nf_comercio = :id order by id_nfe_correcao desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return c;
    c.sequencia = l[0].asInteger() + (l[2].asString().trimmed().isEmpty() ? 0 : 1);
    c.texto = l[1].asString();
    return c;
}

StatusCartaCorrecao AbrirStatusCarta(int idNfComercio, int sequencia)
{
    StatusCartaCorrecao s;
    const Rows l = firstRow(trCarta(),
                            QStringLiteral("select first 1 cd_st_correcao, ds_motivo, dh_autorizacao, no_protocolo from mov_nfe_correcao"
                                           " where id_nf_comercio = :id and no_sequencial = :seq order by id_nfe_correcao desc"),
                            {{"id", idNfComercio}, {"seq", sequencia}});
    if (l.eof())
        return s;
    s.existe = true;
    s.situacao = l[0].asString().trimmed();
    s.motivo = l[1].asString().trimmed();
    s.autorizacao = l[2].isNull() ? QDateTime() : l[2].asDateTime();
    s.protocolo = l[3].asString().trimmed();
    return s;
}

QString EnviarCartaCorrecao(int idNfComercio, int sequencia, const QString& texto)
{
    tipoEmissaoNormalCarta(QStringLiteral("Só é permitido fazer Carta de Correção da NF-e quando o tipo de emissão nas Configurações "
                                          "Gerais do sistema for 1 - Normal."));
    if (texto.size() < 15)
        recusaCarta(QStringLiteral("A Correção deve ter no mínimo 15 caractéres."));
    // The register keeps 1000 characters: a longer letter is refused before
    // anything is written.
    if (texto.size() > 1000)
        recusaCarta(QStringLiteral("A Correção deve ter no máximo 1000 caracteres."));
    if (!AbrirStatusCarta(idNfComercio, sequencia).protocolo.isEmpty())
        recusaCarta(QStringLiteral("Esta carta de correção já foi autorizada e não poderá ser reenviada."));
    auto& tr = trCarta();
    const Rows l = firstRow(tr,
                            QStringLiteral("select first 1 mc.id_empresa, tot.cd_opcao_tabela, pe.no_cnpj_cpf, nfe.cd_chave_acesso_nfe,"
                                           " (select first 1 te.cd_estado from cad_end_pessoa cep inner join tab_cidade tc on"
                                           " (tc.id_cidade = cep.id_cidade) inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                                           " where cep.st_fatura = 'S' and cep.id_pessoa = mc.id_empresa) as cd_estado"
                                           " from mov_nf_comercio mc inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                                           " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_empresa)"
                                           " left join tab_opcao_tabela tot on (tot.id_tabela = 42 and tot.id_opcao_tabela = nfe.id_ambiente_nfe)"
                                           " where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        recusaCarta(QStringLiteral("Não foi encontrado o registro da NF-e deste documento."));
    const int empresa = l[0].asInteger();
    NfeCompanyContext contexto;
    if (!ValidarParametrosNFe(empresa, true, &contexto))
        return QString();
    const QString chave = l[3].asString().trimmed().mid(3);
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(chave).hasMatch())
        recusaCarta(QStringLiteral("Esta NF-e não tem chave de acesso."));
    AlteraTipoEmissaoUniNFe(contexto.PastaRaizNFe, contexto.CNPJEmpresaNFe, 0);
    const QString pasta = RetornaPastaUniNFe(1, PastaEmpresaNFe(contexto));
    if (!IniciarMonitorDANFE(empresa))
        return QString();
    const QString momento = DataHoraRede();
    const QDateTime quando = QDateTime::fromString(momento.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!quando.isValid())
        throw std::runtime_error(("Data e hora inválidas para o evento: " + momento).toStdString());
    const QString seq2 = QStringLiteral("%1").arg(sequencia, 2, 10, QLatin1Char('0'));
    const QString nome = chave + QLatin1Char('-') + seq2 + QStringLiteral("-env-cce.xml");
    const QString ns = QLatin1String(kNamespaceCarta);
    auto linha = [](int recuo, const QString& t) { return QString(recuo, QLatin1Char(' ')) + t; };
    const QStringList linhas = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<envEvento versao=\"1.00\" xmlns=\"%1\">").arg(ns),
        linha(3, QStringLiteral("<idLote>000000000000001</idLote>")),
        linha(3, QStringLiteral("<evento versao=\"1.00\" xmlns=\"%1\">").arg(ns)),
        linha(6, QStringLiteral("<infEvento Id=\"ID110110") + chave + seq2 + QStringLiteral("\">")),
        elementoCarta(9, "cOrgao", l[4].asString().trimmed()),
        elementoCarta(9, "tpAmb", l[1].asString().trimmed()),
        elementoCarta(9, "CNPJ", l[2].asString().trimmed()),
        elementoCarta(9, "chNFe", chave),
        elementoCarta(9, "dhEvento", momento),
        linha(9, QStringLiteral("<tpEvento>110110</tpEvento>")),
        elementoCarta(9, "nSeqEvento", QString::number(sequencia)),
        linha(9, QStringLiteral("<verEvento>1.00</verEvento>")),
        linha(9, QStringLiteral("<detEvento versao=\"1.00\">")),
        linha(12, QStringLiteral("<descEvento>Carta de Correcao</descEvento>")),
        elementoCarta(12, "xCorrecao", TratarTextoAcentuadoNFe(linhasCorrecao(texto))),
        elementoCarta(12, "xCondUso", CondicaoUsoCartaCorrecao()),
        linha(9, QStringLiteral("</detEvento>")),
        linha(6, QStringLiteral("</infEvento>")),
        linha(3, QStringLiteral("</evento>")),
        QStringLiteral("</envEvento>")};

    // The row first, then the file; a failure of either leaves neither.
    Savepoint unidade(tr);
    const int pendente = scalarOr<int>(tr,
                                       QStringLiteral("select first 1 id_nfe_correcao from mov_nfe_correcao"
                                                      " where id_nf_comercio = :id and no_protocolo is null"
                                                      " order by id_nfe_correcao desc"),
                                       {{"id", idNfComercio}}, 0);
    if (pendente != 0) {
        exec(tr, QStringLiteral("update mov_nfe_correcao set dh_envio = :dh, ds_correcao = :texto where id_nfe_correcao = :id"),
             {{"dh", quando}, {"texto", texto}, {"id", pendente}});
    } else {
        exec(tr,
             QStringLiteral("insert into mov_nfe_correcao (ID_NFE_CORRECAO, ID_NF_COMERCIO, NO_SEQUENCIAL, DH_ENVIO, DS_CORRECAO)"
                            " values (:chave, :id, :seq, :dh, :texto)"),
             {{"chave", nextKey(tr, QStringLiteral("GEN_MOV_NFE_CORRECAO_ID"))},
              {"id", idNfComercio},
              {"seq", sequencia},
              {"dh", quando},
              {"texto", texto}});
    }
    QDir().mkpath(pasta);
    const QString arquivo = pasta + nome;
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &erro))
        throw std::runtime_error(erro.toStdString());
    unidade.release();
    tr.commitWork();
    platform::ui::showWarning(QStringLiteral("Arquivo de Correção da NFe foi gerado com sucesso.\rPasta: ") + pasta + QStringLiteral("\rArquivo: ")
                              + nome);
    return arquivo;
}

QList<LinhaCartaCorrecao> ListaCartasCorrecao(int idNfComercio)
{
    QList<LinhaCartaCorrecao> lista;
    for (Rows r = open(trCarta(),
                       QStringLiteral("select no_sequencial, dh_envio, cd_st_correcao, ds_motivo, no_protocolo, ds_correcao, dh_autorizacao"
                                      " from mov_nfe_correcao where id_nf_comercio = :id order by no_sequencial desc, id_nfe_correcao desc"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next()) {
        LinhaCartaCorrecao l;
        l.sequencia = r[0].asInteger();
        l.envio = r[1].isNull() ? QDateTime() : r[1].asDateTime();
        l.situacao = r[2].asString().trimmed();
        l.motivo = r[3].asString().trimmed();
        l.protocolo = r[4].asString().trimmed();
        l.texto = r[5].asString();
        l.autorizacao = r[6].isNull() ? QDateTime() : r[6].asDateTime();
        lista.append(l);
    }
    return lista;
}

QString ChaveArmazenadaNFe(int idNfComercio)
{
    return scalarOr<QString>(trCarta(),
                             QStringLiteral("select first 1 cd_chave_acesso_nfe from mov_nfe where id_nf_comercio = :id order by id_nfe desc"),
                             {{"id", idNfComercio}}, QString());
}

void ConsultarSituacaoCarta(const QString& chave44) { GerarConsultaSituacaoNFe(QStringLiteral("NFe") + chave44); }

void ImprimirCartaCorrecao(int idNfComercio, int sequencia)
{
    const Rows l = firstRow(trCarta(),
                            QStringLiteral("select first 1 mc.dt_emissao, tot.cd_opcao_tabela, mn.no_protocolo_nfe, mn.cd_chave_acesso_nfe,"
                                           " pe.no_cnpj_cpf, ccp.nm_e_mail, mc.id_empresa from mov_nf_comercio mc"
                                           " inner join mov_nfe mn on (mn.id_nf_comercio = mc.id_nf_comercio)"
                                           " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_empresa)"
                                           " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = mn.id_forma_emissao_nfe)"
                                           " left join cad_contato_pessoa ccp on (ccp.id_pessoa = mc.id_destinatario_remetente"
                                           " and ccp.st_email_nfe = 'S') where mc.id_nf_comercio = :id order by mn.id_nfe desc"),
                            {{"id", idNfComercio}});
    if (l.eof())
        recusaCarta(QStringLiteral("Não foi encontrado o registro da NF-e deste documento."));
    const QString cnpj = l[4].asString().trimmed();
    const int empresa = l[6].asInteger();
    const QString chave = l[3].asString().trimmed();
    static const QRegularExpression simples(QStringLiteral("^NFe[0-9]{44}$"));
    if (!simples.match(chave).hasMatch())
        recusaCarta(QStringLiteral("Esta NF-e não tem chave de acesso."));
    NfeCompanyContext contexto;
    ValidarParametrosNFe(empresa, false, &contexto);
    QString nfe;
    if (l[1].asString().trimmed() == QLatin1String("5") && l[2].asString().trimmed().isEmpty())
        nfe = RetornaPastaUniNFe(8, PastaEmpresaNFe(contexto)) + chave + QStringLiteral("-nfe.xml");
    else
        nfe = ArquivoNFe(RetornaPastaBackupNFe(cnpj, l[0].asDate().toString(QStringLiteral("yyyyMM")), empresa, false),
                         chave + QStringLiteral("-procnfe.xml"));
    if (!QFileInfo::exists(nfe))
        recusaCarta(QStringLiteral("Não foi encontrado o arquivo XML com a chave de acesso da DANFE\rCaminho: ") + nfe);
    const QString nomeEvento =
        chave.mid(3) + QLatin1Char('_') + QStringLiteral("%1").arg(sequencia, 2, 10, QLatin1Char('0')) + QStringLiteral("-procEventoNFe.xml");
    const QString pastaEmissao = RetornaPastaBackupNFe(cnpj, l[0].asDate().toString(QStringLiteral("yyyyMM")), empresa, false);
    const QString evento = pastaEmissao + nomeEvento;
    if (!QFileInfo::exists(evento)) {
        const StatusCartaCorrecao s = AbrirStatusCarta(idNfComercio, sequencia);
        const QString pastaAutorizacao =
            RetornaPastaBackupNFe(cnpj, s.autorizacao.date().toString(QStringLiteral("yyyyMM")), empresa, false);
        if (!QFileInfo::exists(pastaAutorizacao + nomeEvento))
            recusaCarta(QStringLiteral("Não foi encontrado o arquivo XML desta carta de correção\rCaminho: ") + pastaAutorizacao + nomeEvento);
        QDir().mkpath(pastaEmissao);
        QFile::copy(pastaAutorizacao + nomeEvento, evento);
    }
    QStringList parametros = {QStringLiteral("tipo=cce"), QStringLiteral("arquivo=") + evento, QStringLiteral("NFe=") + nfe,
                              QStringLiteral("copias=1"), QStringLiteral("saidaerros=A")};
    const QString email = l[5].asString().trimmed();
    if (!email.isEmpty())
        parametros << QStringLiteral("Email=") + email;
    parametros << QStringLiteral("configuracao=") + cnpj;
    if (!impressoraDANFE().imprime(parametros))
        platform::ui::showWarning(QStringLiteral("Não foi possível iniciar a impressão da carta de correção."));
}

}  // namespace exchange
