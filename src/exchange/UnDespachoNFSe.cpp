#include "exchange/UnDespachoNFSe.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnNFSeMunicipal.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnMsg.h"

#include <utility>

namespace exchange {

using commercial::transacaoTelas;
using platform::db::Rows;

EscritoresNFSe& escritoresNFSe()
{
    static EscritoresNFSe e;
    return e;
}

namespace {

const QString kTituloDespacho = QStringLiteral("Aviso do Sistema");

void escritorIndisponivel()
{
    platform::ui::showInfo(QStringLiteral("A geração da NFS-e deste emissor não está disponível."));
    throw platform::SilentAbort();
}

}  // namespace

void GerarNFSe(int idNfComercio, bool opcao)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select mc.id_empresa, pe.no_cnpj_cpf, pe.nm_pessoa, tc.cd_municipio from "
                                           "mov_nf_comercio mc inner join cad_pessoa pe on (pe.id_pessoa = mc.id_empresa) "
                                           "left join cad_end_pessoa cep on (cep.id_pessoa = mc.id_empresa and "
                                           "cep.st_fatura = 'S') left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) "
                                           "where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        throw platform::SilentAbort();
    const int empresa = l[0].asInteger();
    IniciarMonitorNFSe(empresa);
    if (!ValidarCertificadoEmpresa(l[1].asString().trimmed(), l[2].asString().trimmed()))
        throw platform::SilentAbort();
    const EscritoresNFSe& e = escritoresNFSe();
    if (fiscal::EmissorNacionalNFSe(empresa)) {
        if (!e.nacional)
            escritorIndisponivel();
        e.nacional(idNfComercio);
        return;
    }
    bool ok = false;
    const int cidade = l[3].asString().trimmed().toInt(&ok);
    if (!ok)
        platform::ui::refuse(QStringLiteral("A empresa não tem o código do município de faturamento."),
                             platform::ui::Icon::Warning, kTituloDespacho);
    const std::function<void(int, bool)>* escritor = nullptr;
    switch (cidade) {
    case 3520509: escritor = &e.indaiatuba; break;
    case 4100400: escritor = &e.betha; break;
    case 4101606: escritor = &e.equiplano; break;
    case 4104907: escritor = &e.castro; break;
    case 4106902: escritor = &e.egoverne; break;
    case 4119905:
        if (!e.fintel)
            escritorIndisponivel();
        e.fintel(idNfComercio);
        return;
    default:
        platform::ui::refuse(QStringLiteral("Não foi implementado a NFSe para este município. Entre em com a Quorvel e "
                                            "solicite a implementação."),
                             platform::ui::Icon::Warning, kTituloDespacho);
    }
    if (!*escritor)
        escritorIndisponivel();
    (*escritor)(idNfComercio, opcao);
}

QString TextoInformacoesNFSe(int idNfComercio)
{
    const Rows l = firstRow(transacaoTelas(),
                            QStringLiteral("select mc.id_nat_operacao, mc.tx_obs_nf from mov_nf_comercio mc where "
                                           "mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    const QString fisco = l.eof() || l[0].isNull() ? QString() : RetornaMensagemFisco(l[0].asInteger());
    const QString obs = l.eof() ? QString() : TratarTextoXML(l[1].asString());
    QString texto;
    if (!fisco.isEmpty())
        texto += QStringLiteral("; Dados Adic.: ") + fisco;
    if (!obs.isEmpty())
        texto += QStringLiteral("; ") + obs;
    texto += QStringLiteral("; Link:");
    return texto;
}

QString MontarInformacoesNFSe(int idNfComercio)
{
    const QString texto = TextoInformacoesNFSe(idNfComercio);
    if (texto.length() > 255)
        platform::ui::refuse(QStringLiteral("Esta NFS-e não poderá ser impressa. O campo de Outras Informações da NFS-e "
                                            "ultrapassou o limite de 255 caracteres. Altere o texto de Informações "
                                            "Adicionais na aba 1 reduzindo ")
                                 + QString::number(texto.length() - 255) + QStringLiteral(" caracteres e tente novamente."),
                             platform::ui::Icon::Warning, kTituloDespacho);
    return texto;
}

std::pair<int, int> VerificarSaltoNumeracaoNFSe(int idNfComercio)
{
    auto& tr = transacaoTelas();
    const Rows l = firstRow(tr,
                            QStringLiteral("select trim(ds_serie_nf), nr_nota_fiscal, id_empresa, id_modelo_doc from "
                                           "mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (l.eof())
        return {0, 0};
    const int n = l[1].asInteger();
    if (n <= 1)
        return {0, 0};
    const platform::db::Params base{
        {"serie", l[0].asString()}, {"empresa", l[2].asInteger()}, {"modelo", l[3].asInteger()}, {"anterior", n - 1}};
    const QString filtro = QStringLiteral(" from mov_nf_comercio where id_empresa = :empresa and trim(ds_serie_nf) = "
                                          ":serie and id_modelo_doc = :modelo and id_st_nf in (3, 4)");
    if (exists(tr, QStringLiteral("select 1") + filtro + QStringLiteral(" and nr_nota_fiscal = :anterior"), base))
        return {0, 0};
    const int p = scalarOr<int>(tr, QStringLiteral("select max(nr_nota_fiscal)") + filtro
                                        + QStringLiteral(" and nr_nota_fiscal < :anterior"),
                                base, 0);
    MostraMensagemConfirmar(
        QStringLiteral("IMPORTANTE: Houve um salto na numeração das NFs de serviço. As NFS-e com numeração de ")
        + QString::number(p + 1) + QStringLiteral(" a ") + QString::number(n - 1)
        + QStringLiteral(" não foram encontradas no sistema. Caso estas NFS-e faltantes tenham sido emitidas por um outro "
                         "sistema ou diretamente no site da Prefeitura ignore este aviso. Caso contrário, pode ter havido "
                         "uma falha na comunicação com o site da Prefeitura e as NFS-e com esta faixa de numeração "
                         "precisam ser canceladas diretamente pelo site da Prefeitura. Confirme com o suporte da Quorvel "
                         "antes de fazer estes cancelamentos."));
    return {p + 1, n - 1};
}

void InstalaDespachoNFSe()
{
    auto& d = commercial::impressaoDocumentos();
    d.geraNFSe = [](int id) {
        GerarNFSe(id, false);
        return true;
    };
    d.geraConsultaLoteNFSe = [](const QString& chave) { return !GerarConsultaLoteNFSe(chave).isEmpty(); };
}

}  // namespace exchange
