#include "exchange/UnSolicitacaoNFe.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

using namespace platform::db;

namespace {

std::function<int()>& geradorCodigoNFe()
{
    static std::function<int()> g;
    return g;
}

bool inteiroSerieNFe(const QString& serie, int& valor)
{
    bool ok = false;
    valor = serie.trimmed().toInt(&ok);
    return ok;
}

QString GeraCodigoNumerico8() { return GeraCodigoNumerico().rightJustified(8, QLatin1Char('0')); }

// A numeric code the key may carry, drawn again while the rules refuse it.
QString codigoNumericoChave(const QString& numero)
{
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const QString codigo = GeraCodigoNumerico8();
        if (CodigoNumericoValido(codigo, numero))
            return codigo;
    }
    platform::ui::refuse(QStringLiteral("Não foi possível gerar o código numérico da chave de acesso da NF-e."));
}

}  // namespace

bool CodigoNumericoValido(const QString& codigo, const QString& numero)
{
    static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
    if (!oitoDigitos.match(codigo).hasMatch())
        return false;
    bool ok = false;
    const qlonglong n = numero.trimmed().toLongLong(&ok);
    if (ok && codigo.toLongLong() == n)
        return false;
    // The eight equal digits and the ascending runs are refused.
    static const QStringList recusados = [] {
        QStringList l;
        for (char c = '0'; c <= '9'; ++c)
            l << QString(8, QLatin1Char(c));
        const QString ciclo = QStringLiteral("01234567890123456789");
        for (int i = 0; i < 10; ++i)
            l << ciclo.mid(i, 8);
        return l;
    }();
    return !recusados.contains(codigo);
}

QString PecaChaveAcesso(const QString& valor, int largura, const QString& nome, const QString& documento)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    const QString texto = valor.trimmed().rightJustified(largura, QLatin1Char('0'));
    if (texto.size() != largura || !digitos.match(texto).hasMatch())
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso do %1: %2 (\"%3\") deve ter até %4 dígitos.")
                                 .arg(documento, nome, valor.trimmed())
                                 .arg(largura));
    return texto;
}

QString GeraCodigoNumerico()
{
    const int n = geradorCodigoNFe() ? geradorCodigoNFe()() : int(QRandomGenerator::global()->bounded(99999999));
    return QString::number(n);
}

QString GeraChaveAcessoNFe(int idNfComercio)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const Rows r = firstRow(
        tr,
        QStringLiteral("select first 1 te.cd_estado, mc.dt_emissao, emp.no_cnpj_cpf, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                       " tot.cd_opcao_tabela as forma from mov_nf_comercio mc"
                       " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                       " inner join cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa and cep.st_fatura = 'S')"
                       " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                       " inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                       " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = nfe.id_forma_emissao_nfe)"
                       " where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNfComercio}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso da NF-e: verifique o endereço de "
                                            "faturamento da empresa e a forma de emissão da NF-e."));
    int serie = 0;
    const QString serieTexto = inteiroSerieNFe(r["ds_serie_nf"].asString(), serie) && serie >= 0 && serie <= 999
                                   ? QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0'))
                                   : QStringLiteral("000");
    const QString cnpj = r["no_cnpj_cpf"].asString().trimmed();
    const QString base = r["cd_estado"].asString().trimmed() + r["dt_emissao"].asDate().toString(QStringLiteral("yyMM"))
                         + cnpj.rightJustified(14, QLatin1Char('0')) + QStringLiteral("55") + serieTexto
                         + r["nr_nota_fiscal"].asString().trimmed().rightJustified(9, QLatin1Char('0'))
                         + r["forma"].asString().trimmed() + codigoNumericoChave(r["nr_nota_fiscal"].asString());
    const int dv = CalcularDigitoChaveAcesso(base);
    if (dv < 0)
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso da NF-e: os dados da chave (estado, "
                                            "emissão, CNPJ da empresa, série, número e forma de emissão) estão incompletos."));
    return QStringLiteral("NFe") + base + QString::number(dv);
}

bool ValidarCertificadoEmpresa(const QString&, const QString&) { return true; }

void CarregaParametrosNFe(int idNfComercio, int modo)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const Rows r = firstRow(
        tr,
        QStringLiteral("select first 1 nfe.ID_AMBIENTE_NFE, mc.id_plano_pagto, nfe.NO_VERSAO_EMISSOR_NFE, nfe.ID_PROCESSO_EMISSAO_NFE,"
                       " nfe.ID_FINALIDADE_NFE, nfe.ID_FORMA_EMISSAO_NFE, nfe.ID_FORMATO_IMP_DANFE, emp.no_cnpj_cpf, emp.nm_pessoa"
                       " from mov_nf_comercio mc inner join mov_nfe nfe on (nfe.id_nf_comercio = mc.id_nf_comercio)"
                       " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                       " where mc.id_nf_comercio = :id order by nfe.id_nfe desc"),
        {{"id", idNfComercio}});
    if (modo == NFeEmissao) {
        if (r.eof())
            platform::ui::refuse(QStringLiteral("Informe os parâmetros da NF-e desta operação."));
        if (!ValidarCertificadoEmpresa(r["no_cnpj_cpf"].asString(), r["nm_pessoa"].asString()))
            throw platform::SilentAbort();
        static const std::pair<const char*, const char*> vazios[] = {
            {"NO_VERSAO_EMISSOR_NFE", "Informe a versão do aplicativo emissor de NFe."},
            {"ID_PROCESSO_EMISSAO_NFE", "Informe o processo de emissão da NFe."},
            {"ID_FINALIDADE_NFE", "Informe a finalidade da emissão da NFe."},
            {"ID_AMBIENTE_NFE", "Informe a identificação do ambiente da NFe."},
            {"ID_FORMA_EMISSAO_NFE", "Informe a forma de emissão da NFe."},
            {"ID_FORMATO_IMP_DANFE", "Informe o formato de impressão DANFE."},
        };
        for (const auto& [coluna, mensagem] : vazios) {
            const Field f = r[coluna];
            if (f.isNull() || f.asString().trimmed().isEmpty())
                platform::ui::refuse(QString::fromUtf8(mensagem));
        }
        const QString ambiente = scalarOr<QString>(
            tr, QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_tabela = 42 and id_opcao_tabela = :id"),
            {{"id", r["ID_AMBIENTE_NFE"].asInteger()}}, QString());
        if (ambiente.trimmed() == QLatin1String("2")
            && platform::ui::messageBox(QStringLiteral("Esta NFe esta sendo gerada no ambiente de Homologação. Confirma emissão?"),
                                        platform::ui::Icon::None, platform::ui::Yes | platform::ui::No)
                   != platform::ui::Yes)
            throw platform::SilentAbort();
    }
    if (!r.eof() || modo != NFeEmissao) {
        const int plano = scalarOr<int>(tr, QStringLiteral("select id_plano_pagto from mov_nf_comercio where id_nf_comercio = :id"),
                                        {{"id", idNfComercio}}, 0);
        if (plano != 0) {
            const Rows p = firstRow(tr, QStringLiteral("select id_forma_pagto_nfe from tab_plano_pagto where id_plano_pagto = :id"),
                                    {{"id", plano}});
            if (p.eof() || p[0].isNull() || p[0].asString().trimmed().isEmpty())
                platform::ui::refuse(QStringLiteral("Informe a Forma de Pagto para NFe no cadastro de planos de pagamentos."));
        }
    }
}

namespace exchange {

void setGeradorCodigoNumerico(std::function<int()> gerador) { geradorCodigoNFe() = std::move(gerador); }

}  // namespace exchange
